/*
 * Checks the exchange and withdrawal panels against set balances, with attention to what is
 * blocked while replies are outstanding. Delay faults hold back one reply, so a test can press
 * buttons in the gap and then count the requests that went out. Results reach the player through
 * the tip box, whose recorded messages also tell the tests when a reply has been handled.
 */
#include <gtest/gtest.h>

#include <string>

#include "frame/UIRoot.h"
#include "server/NFTConfig.h"
#include "server/NFTServer.h"
#include "server/api/Wallet.h"
#include "wallet/NFT_Trade.h"
#include "wallet/NFT_Transfer.h"
#include "wallet/NFT_TransferConfirm.h"
#include "wallet/LoggedInTest.h"

namespace {

// A logged-in player with 1234.9 ZEP and 20 USDC; tip box messages are recorded.
class TradeTransferTest : public LoggedInTest {
protected:
    void SetUp() override {
        LoggedInTest::SetUp();
        ASSERT_TRUE(server_->Ctl("balance", "--asset", "ZEP", "--set", "1234.9"));
        ASSERT_TRUE(server_->Ctl("balance", "--asset", "USDC", "--set", "20"));
    }
    // What the tip box was given so far.
    std::vector<std::string> Tips() const {
        // Before the first message there may be no box, or no root at all, and both cases give an
        // empty list.
        const auto* box = UIRoot::Instance() ? UIRoot::Instance()->FindUI<NFT_QuestionMarkTips>() : nullptr;
        return box ? box->said : std::vector<std::string>{};
    }
};

TEST_F(TradeTransferTest, ExchangeWaitsForBothOpeningReplies) {
    ASSERT_TRUE(server_->Ctl("fault", "--path", "assets:exchangeRate", "--kind", "delay", "--ms", "400"));
    NFT_Trade* trade = Open<NFT_Trade>();
    ASSERT_NE(trade, nullptr);
    // The panel waits for two replies. With the rate held back, the balance arrives first and
    // brings the lock down to 1.
    ASSERT_TRUE(client_->RunUntil([&] { return trade->lock() == 1; }));
    EXPECT_EQ(trade->FormBlanceText->text, "Balance:1234");
    trade->FormInput->SetText("100");
    trade->MaxBtn->Click();
    trade->TradeBtn->Click();
    // The preview follows the input on a frame, not at once, so one has to run before it is
    // compared.
    client_->Frame();
    EXPECT_EQ(trade->FormInput->text(), "100") << "Max waits for the rate";
    EXPECT_EQ(trade->BNBText->text, "0.00") << "the preview waits too";
    EXPECT_EQ(Requests("POST assets:exchange"), 0u);

    ASSERT_TRUE(client_->RunUntil([&] { return trade->lock() == 0; }));
    client_->Frame();
    EXPECT_EQ(trade->RateText->text, "1USDC = 10000ZEP");
    // 100 ZEP at 10000 ZEP for 1 USDC is 100 / 10000 = 0.01.
    EXPECT_EQ(trade->BNBText->text, "0.01");
    trade->FormInput->SetText("abc");
    client_->Frame();
    EXPECT_EQ(trade->BNBText->text, "0.00");
    trade->MaxBtn->Click();
    // Max fills in the exact balance, while the label above shows only its whole part, 1234.
    EXPECT_EQ(trade->FormInput->text(), "1234.9");

    // A second press while the first exchange waits sends nothing more.
    trade->TradeBtn->Click();
    trade->TradeBtn->Click();
    ASSERT_TRUE(client_->RunUntil([&] { return !Tips().empty(); }));
    EXPECT_EQ(Requests("POST assets:exchange"), 1u);
    EXPECT_EQ(Tips().back(), "Exchange Success");
}

TEST_F(TradeTransferTest, TransferClampsAndConfirmWaitsForTheFee) {
    NFT_Transfer* transfer = Open<NFT_Transfer>();
    ASSERT_NE(transfer, nullptr);
    ASSERT_TRUE(client_->RunUntil([&] { return transfer->AvailableText->text == "20"; }));
    // Only the upper limit is enforced, so "-5" and an empty field stay as typed. The pair around
    // 20 needs more precision than a float: 20.00000001 would become exactly 20 there and would
    // not be seen as too much.
    for (const auto& [typed, kept] : std::vector<std::pair<std::string, std::string>>{
             {"50", "20"}, {"-5", "-5"}, {"19.99999999", "19.99999999"}, {"20.00000001", "20"}, {"", ""}}) {
        transfer->AmountInput->SetText(typed);
        EXPECT_EQ(transfer->AmountInput->text(), kept) << typed;
    }
    transfer->AmountInput->SetText("16777217");
    EXPECT_EQ(transfer->AmountInput->text(), "20");

    // Set before the transfer button is pressed, because the confirmation asks for the fee when it
    // opens.
    ASSERT_TRUE(server_->Ctl("fault", "--path", "withdraw:queryFee", "--kind", "delay", "--ms", "400"));
    transfer->AmountInput->SetText("0.5");
    transfer->TranferBtn->Click();
    NFT_TransferConfirm* confirm = Find<NFT_TransferConfirm>();
    ASSERT_NE(confirm, nullptr);
    EXPECT_EQ(confirm->TransferText->text, "0.5 USDC");
    confirm->ConfirmBtn->Click();
    client_->Frame();
    EXPECT_EQ(Requests("POST withdraw:apply"), 0u) << "locked until the fee is quoted";
    ASSERT_TRUE(client_->RunUntil([&] { return !confirm->locked(); }));
    EXPECT_EQ(confirm->FeeText->text, "1 USDC");

    // Not above the fee: refused, the confirmation stays, and a second press asks again.
    confirm->ConfirmBtn->Click();
    // 0.5 is below the fee of 1, yet the request is sent and the refusal comes back as a tip.
    ASSERT_TRUE(client_->RunUntil([&] { return Tips().size() == 1; }));
    EXPECT_NE(Find<NFT_TransferConfirm>(), nullptr);
    confirm->ConfirmBtn->Click();
    ASSERT_TRUE(client_->RunUntil([&] { return Tips().size() == 2; }));
    // One for each press after the unlock; the press made while locked added none.
    EXPECT_EQ(Requests("POST withdraw:apply"), 2u);
}

}  // namespace
