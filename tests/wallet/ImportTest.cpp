/*
 * Checks importing an existing wallet by its phrase, from the typed text to the stored record. The
 * setup registers a wallet under one data folder and then restarts the client on another, so the
 * server knows the phrase while this client has no record of it. Import drives the panel, and the
 * tests then compare the completion, the requests, the journal events, the log and the record. A
 * successful import must leave a record that survives a restart, and a failed one must leave none.
 */
#include <gtest/gtest.h>

#include <cctype>
#include <string>

#include "engine/core/Log.h"
#include "server/NFTConfig.h"
#include "server/NFTServer.h"
#include "server/api/Wallet.h"
#include "wallet/NFT_WalletCreate.h"
#include "wallet/NFT_WalletLogin.h"
#include "wallet/WalletTest.h"

namespace {

// Importing a wallet by its phrase on a device that has none.
class ImportTest : public WalletTest {
protected:
    void SetUp() override {
        WalletTest::SetUp();
        StartWithServer();
        // The wallet is made on another device: this one starts without a record.
        TempFolder otherDevice;
        // The folder is a local of SetUp, so the client has to be moved off it by the second
        // Restart before SetUp returns.
        Restart(otherDevice.path());
        bool done = false;
        NFT::API::Wallet::Instance().Wallet_Register(NFTConfig::Instance().Id(),
                                                     [&](std::optional<WalletRegisterResult> result) {
                                                         // The phrase is taken only from a complete reply,
                                                         // but done is set either way, so a failed
                                                         // registration stops at the empty-phrase check and
                                                         // does not wait for the time limit.
                                                         if (result && result->data && result->data->words)
                                                             words_ = *result->data->words;
                                                         done = true;
                                                     });
        ASSERT_TRUE(client_->RunUntil([&] { return done; }));
        ASSERT_FALSE(words_.empty());
        Restart();
        ASSERT_EQ(Wallet(), nullptr);
        // Registration leaves its own log lines and events, which would otherwise mix with those
        // of the import under test.
        engine::Log::ClearMemory();
        EventJournal::Shared().Clear();
    }

    // Types `typed` into the import panel and presses import (twice); false when nothing was sent.
    bool Import(const std::string& typed, Completions& completions) {
        NFT_WalletLogin* panel = Open<NFT_WalletLogin>(&completions);
        EXPECT_NE(panel, nullptr);
        if (!panel) return false;
        EXPECT_TRUE(panel->WordsInput->SetTextAsTyped(typed));
        panel->ImportBtn->Click();
        panel->ImportBtn->Click();
        // A press that is accepted puts its request in flight at once, so this can be decided
        // without running a frame.
        if (client_->http().InFlight() == 0) return false;
        panel->SkipBtn->Click();
        EXPECT_TRUE(client_->RunUntil([&] { return !completions.calls.empty(); }));
        // Gives the closing panel time to go, so callers can search for panels straight away.
        client_->Frames(2);
        return true;
    }

    // Phrase of the wallet made in SetUp: known to the server, absent from this client's data.
    std::string words_;
};

TEST_F(ImportTest, ThePhraseAsTypedLogsInAndBecomesTheWalletRecord) {
    Completions completions;
    ASSERT_TRUE(Import(words_, completions));
    EXPECT_EQ(completions.calls, std::vector<bool>{true}) << "a second press while pending changes nothing";
    EXPECT_EQ(Requests("POST wallet:login"), 1u);
    EXPECT_EQ(Events("custom NFT:Register_ImportWallet_click"), 1u);
    EXPECT_EQ(Events("custom NFT:Register_ImportWallet_finish"), 1u);
    EXPECT_TRUE(engine::Log::Contains("钱包登陆成功"));
    EXPECT_EQ(Find<NFT_WalletLogin>(), nullptr);
    EXPECT_EQ(Find<NFT_WalletCreate>(), nullptr) << "skip waited for the pending import";
    EXPECT_EQ(Find<NFT_Gift>(), nullptr) << "no welcome gift for an imported wallet";
    ASSERT_NE(Wallet(), nullptr);
    EXPECT_EQ(Wallet()->words, words_);
    EXPECT_FALSE(engine::Log::Contains(words_));

    Restart();
    ASSERT_NE(Wallet(), nullptr) << "kept for the next start";
    EXPECT_EQ(Wallet()->words, words_);
}

// The server knows a wallet by its phrase byte for byte, so any change the client made would show.
TEST_F(ImportTest, AnyChangeToThePhraseIsSentAsTypedAndFails) {
    struct Case {
        const char* name;
        std::string typed;
    };
    std::string upper = words_;
    // The cast to unsigned char is needed because toupper is undefined for negative values, which
    // a plain char may hold.
    for (char& c : upper) c = static_cast<char>(std::toupper(static_cast<unsigned char>(c)));
    const size_t firstSpace = words_.find(' ');
    ASSERT_NE(firstSpace, std::string::npos);
    // The second part starts at the space itself, so adding one more gives two: "ab cd" becomes
    // "ab" + " " + " cd".
    const std::string doubled = words_.substr(0, firstSpace) + " " + words_.substr(firstSpace);
    for (const Case& c : {Case{"TrailingSpace", words_ + " "}, Case{"LineBreak", words_ + "\n"},
                          Case{"UpperCase", upper}, Case{"TwoSpaces", doubled}}) {
        // All cases share one client, so the log and journal are emptied to let each count start
        // from zero.
        engine::Log::ClearMemory();
        EventJournal::Shared().Clear();
        Completions completions;
        ASSERT_TRUE(Import(c.typed, completions)) << c.name;
        EXPECT_EQ(completions.calls, std::vector<bool>{false}) << c.name;
        EXPECT_TRUE(engine::Log::Contains("钱包登陆失败")) << c.name;
        EXPECT_EQ(Events("custom NFT:Register_ImportWallet_click"), 1u) << c.name;
        EXPECT_EQ(Events("custom NFT:Register_ImportWallet_finish"), 0u) << c.name;
        EXPECT_EQ(Find<NFT_WalletLogin>(), nullptr) << c.name << ": the panel closes";
        EXPECT_EQ(Wallet(), nullptr) << c.name;
        EXPECT_FALSE(engine::Log::Contains(c.typed)) << c.name;
    }
}

TEST_F(ImportTest, AnEmptyFieldSendsNothing) {
    Completions completions;
    EXPECT_FALSE(Import("", completions));
    // The completion stays unused, so the panel can still report a later import.
    EXPECT_TRUE(completions.calls.empty());
    EXPECT_TRUE(client_->http().RequestLines().empty());
    EXPECT_EQ(Events("custom NFT:Register_ImportWallet_click"), 0u);
    EXPECT_NE(Find<NFT_WalletLogin>(), nullptr) << "the panel stays for the phrase";
}

}  // namespace
