/*
 * Checks the text rules behind the asset and withdrawal screens: shortened addresses, dollar
 * values, status names and local times. The functions are static and get fixed inputs, so neither
 * a client nor a server is needed.
 */
#include <gtest/gtest.h>

#include <string>

#include "wallet/NFT_AssetItem.h"
#include "wallet/NFT_Blance.h"
#include "wallet/NFT_WithdrawRecordItem.h"

namespace {

TEST(AssetRules, ShortensTheAddressToItsFirstAndLastSevenCharacters) {
    EXPECT_EQ(NFT_Blance::ShortAddress("0x7bf47c2a9d0e11f360160cf"), "0x7bf47...60160cf");
    // Exactly fourteen: the two halves together are the whole address.
    EXPECT_EQ(NFT_Blance::ShortAddress("abcdefghijklmn"), "abcdefg...hijklmn");
    EXPECT_EQ(NFT_Blance::ShortAddress("short"), "short");
    EXPECT_EQ(NFT_Blance::ShortAddress(""), "");
}

TEST(AssetRules, DollarValueByAssetAndAccount) {
    struct Case {
        const char* asset;
        const char* balance;
        const char* toUsd;
        bool spending;
        const char* usd;
    };
    // In these cases only the spending account's ZEP is converted: the balance is divided by 10000
    // and written with eight decimals, so 5000 gives 0.50000000. USDC shows its own balance, and
    // the rest show toUsd.
    for (const Case& c : {
             Case{"ZEP", "5000", "9", true, "0.50000000"}, Case{"ZEP", "123456789", "", true, "12345.67890000"},
             Case{"ZEP", "5000", "0.4", false, "0.4"},  // the wallet's ZEP: the server's value
             Case{"USDC", "3.25", "3.20", true, "3.25"}, Case{"USDC", "2", "1.99", false, "2"},
             Case{"BNB", "0.035", "10.5", false, "10.5"},
             Case{"ZEP", "lots", "7", true, "7"},  // an unreadable balance: the server's value
         }) {
        EXPECT_EQ(NFT_AssetItem::DollarValue(c.asset, c.balance, c.toUsd, c.spending), c.usd)
            << c.asset << " " << c.balance;
    }
}

TEST(AssetRules, WithdrawalRecordTexts) {
    EXPECT_EQ(NFT_WithdrawRecordItem::StatusName(0), "Applied");
    EXPECT_EQ(NFT_WithdrawRecordItem::StatusName(2), "Rejected");
    EXPECT_EQ(NFT_WithdrawRecordItem::StatusName(-1), "Unknown");
    EXPECT_EQ(NFT_WithdrawRecordItem::TimeName(0, 0), "1970-01-01 00:00");
    // The second argument is an offset in minutes. The timestamp is 08:30 UTC, so 480 gives 16:30
    // and -600 gives 22:30 on the day before.
    EXPECT_EQ(NFT_WithdrawRecordItem::TimeName(1714552200000, 480), "2024-05-01 16:30");
    EXPECT_EQ(NFT_WithdrawRecordItem::TimeName(1714552200000, -600), "2024-04-30 22:30");
}

}  // namespace
