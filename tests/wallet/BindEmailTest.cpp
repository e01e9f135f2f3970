/*
 * Checks the e-mail binding panel, from its text rules to its effect on other open screens. Most
 * tests open the panel with filled inputs, press its buttons, run frames and compare requests, the
 * countdown and the widgets. A successful binding goes through a fixed order: request a code, take
 * it from the last mail, type it in and press bind. After that the panel closes, and the account
 * and asset screens show the new state.
 */
#include <gtest/gtest.h>

#include <string>

#include "engine/core/Log.h"
#include "wallet/LoggedInTest.h"
#include "wallet/NFT_AssetItem.h"
#include "wallet/NFT_BindEmail.h"
#include "wallet/NFT_Blance.h"
#include "wallet/NFT_User.h"

namespace {

class BindEmailTest : public LoggedInTest {
protected:
    // Returns null if the panel could not be opened. The code may be left empty by tests that do
    // not need one or must request it first.
    NFT_BindEmail* OpenFilled(const std::string& email, const std::string& code = "") {
        NFT_BindEmail* panel = Open<NFT_BindEmail>();
        if (!panel) return nullptr;
        panel->EmailInput->SetText(email);
        panel->CodeInput->SetText(code);
        return panel;
    }
    bool SendButtonShown(NFT_BindEmail* panel) { return panel->SendCodeBtn->gameObject().activeSelf(); }
    bool TimingShown(NFT_BindEmail* panel) { return panel->TimingText->gameObject().activeSelf(); }
    // The spendable amount on the asset screen's row of that asset; empty without such a row.
    static std::string FreeAmount(NFT_Blance* assets, const std::string& asset) {
        engine::Object& rows = *assets->AssetsListRoot;
        for (size_t i = 0; i < rows.childCount(); ++i) {
            NFT_AssetItem* row = rows.child(i)->GetComponent<NFT_AssetItem>();
            // Inactive rows are passed over, so a hidden row with the same asset name cannot
            // supply the amount.
            if (row && row->gameObject().activeSelf() && row->NameText->text == asset) return row->FreeText->text;
        }
        return {};
    }
};

TEST(BindEmailRules, AnAddressIsAcceptableWhenNotEmptyAndHoldingAnAt) {
    struct Case {
        const char* email;
        bool acceptable;
    };
    // The rule asks for no more than an @ somewhere: "@" alone passes, and blanks around the
    // address do not matter.
    for (const Case& c : {Case{"", false}, Case{"hippo.example.com", false}, Case{"a@", true}, Case{"@", true},
                          Case{" a@b ", true}, Case{"x@y@z", true}}) {
        EXPECT_EQ(NFT_BindEmail::IsAcceptable(c.email), c.acceptable) << '"' << c.email << '"';
    }
}

TEST(BindEmailRules, TheCountdownShowsTheWholeSecondsCutTowardZero) {
    struct Case {
        float left;
        const char* shown;
    };
    // Cutting differs from rounding: 59.99 shows 59, not 60. A frame can carry the time slightly
    // below zero, and -0.01 must then read "0" without a minus sign.
    for (const Case& c : {Case{59.99f, "59"}, Case{59.0f, "59"}, Case{0.5f, "0"}, Case{-0.01f, "0"}}) {
        EXPECT_EQ(NFT_BindEmail::CountdownText(c.left), c.shown) << c.left;
    }
}

TEST_F(BindEmailTest, ShowingThePanelSendsItsEvent) {
    Open<NFT_BindEmail>();
    EXPECT_EQ(Events("custom NFT:Enter_BindEmail"), 1u);
}

TEST_F(BindEmailTest, AnUnacceptableAddressOrAnEmptyCodeSendsNothing) {
    struct Case {
        const char* name;
        const char* email;
        const char* code;
    };
    for (const Case& c : {Case{"NoAt", "hippo.example.com", "123456"}, Case{"Empty", "", "123456"},
                          Case{"NoCode", "hippo@example.com", ""}}) {
        NFT_BindEmail* panel = OpenFilled(c.email, c.code);
        ASSERT_NE(panel, nullptr) << c.name;
        panel->BindBtn->Click();
        // In the NoCode case the address is acceptable, so this button would really send a request
        // and spoil the zero count below. It is pressed only for addresses without an @.
        if (std::string(c.email).find('@') == std::string::npos) panel->SendCodeBtn->Click();
        client_->Frames(2);
        EXPECT_FALSE(panel->binding()) << c.name;
        EXPECT_TRUE(SendButtonShown(panel)) << c.name;
        panel->Close();
        client_->Frame();
    }
    EXPECT_EQ(Requests("user:sendVerifyCode"), 0u);
    EXPECT_EQ(Requests("user:bindEmail"), 0u);
}

TEST_F(BindEmailTest, TheServersCooldownHidesTheSendButtonAndCountsDown) {
    NFT_BindEmail* panel = OpenFilled("hippo@example.com");
    panel->SendCodeBtn->Click();
    ASSERT_TRUE(client_->RunUntil([&] { return panel->left() > 0.0f; }));
    EXPECT_EQ(Requests("GET user:sendVerifyCode?email=hippo%40example.com&type=BindEmail"), 1u);
    // The tolerance leaves room for one frame of countdown, about 0.017 seconds at 60 frames per
    // second.
    EXPECT_NEAR(panel->left(), 60.0f, 0.02f);
    client_->Frame();
    // One frame later slightly less than 60 seconds are left, which is cut to 59.
    EXPECT_EQ(panel->TimingText->text, "59");
    EXPECT_FALSE(SendButtonShown(panel));
    EXPECT_TRUE(TimingShown(panel));

    // The button is hidden by now, so the handler is called directly; it must itself refuse while
    // the cool-down runs.
    panel->OnSendCodeBtn();
    EXPECT_EQ(Requests("user:sendVerifyCode"), 1u) << "no second code during the cool-down";

    // Starts at 1 for the frame already run above. The limit of 4000 ends both loops if the
    // countdown never finishes.
    int frames = 1;
    // Stops once less than a second is left. The label then reads 0, but the button must stay
    // hidden until the time is fully used up.
    while (panel->left() >= 1.0f && frames < 4000) {
        client_->Frame();
        ++frames;
    }
    EXPECT_EQ(panel->TimingText->text, "0") << "the last second reads 0";
    EXPECT_FALSE(SendButtonShown(panel));
    while (!SendButtonShown(panel) && frames < 4000) {
        client_->Frame();
        ++frames;
    }
    // 60 seconds at 60 frames each make 3600 frames; 2 either way absorb the rounding of the
    // summed frame times.
    EXPECT_NEAR(frames, 60 * 60, 2) << "hidden for the 60 seconds of the cool-down";
    EXPECT_FALSE(TimingShown(panel));
}

TEST_F(BindEmailTest, ARefusedCodeRequestChangesNothing) {
    // The server's own limit: a fresh panel has no cool-down, the server refuses with status "false".
    NFT_BindEmail* first = OpenFilled("hippo@example.com");
    first->SendCodeBtn->Click();
    ASSERT_TRUE(client_->RunUntil([&] { return first->left() > 0.0f; }));
    // Closing drops the panel's own countdown, so only the server's limit can stop the second
    // request.
    first->Close();
    client_->Frame();

    NFT_BindEmail* second = OpenFilled("hippo@example.com");
    EXPECT_FLOAT_EQ(second->left(), 0.0f) << "a new panel starts without a cool-down";
    second->SendCodeBtn->Click();
    Settle();
    // The second request does go out, and its refusal must not start a countdown: the button stays
    // available for another try.
    EXPECT_EQ(Requests("user:sendVerifyCode"), 2u);
    EXPECT_FLOAT_EQ(second->left(), 0.0f);
    EXPECT_TRUE(SendButtonShown(second));
    EXPECT_EQ(Find<NFT_QuestionMarkTips>(), nullptr) << "nothing is shown";
}

TEST_F(BindEmailTest, BindLocksUntilItsReplyAndARefusalShowsTheTip) {
    // No code was requested in this test, so the server has none that matches and refuses the
    // binding.
    NFT_BindEmail* panel = OpenFilled("hippo@example.com", "000000");
    panel->BindBtn->Click();
    // The lock is set by the click itself, before any frame runs, so a second press in the same
    // frame is caught too.
    EXPECT_TRUE(panel->binding());
    panel->BindBtn->Click();
    EXPECT_EQ(Requests("POST user:bindEmail"), 1u) << "a second press while pending sends nothing";
    Settle();
    EXPECT_FALSE(panel->binding());
    NFT_QuestionMarkTips* tip = Find<NFT_QuestionMarkTips>();
    ASSERT_NE(tip, nullptr);
    EXPECT_EQ(tip->titel, "");
    EXPECT_EQ(tip->context, "Email or verification code does not exist");
    EXPECT_TRUE(tip->isBtn);
    EXPECT_NE(Find<NFT_BindEmail>(), nullptr) << "the panel stays open";
    EXPECT_EQ(Login().email, "");
}

TEST_F(BindEmailTest, ClosingThePanelAbandonsItsBindRequest) {
    NFT_BindEmail* panel = OpenFilled("hippo@example.com", "000000");
    panel->BindBtn->Click();
    // The same request brings up a tip in the refusal test. Here the panel is gone before the
    // reply is handled, so no tip may appear.
    panel->Close();
    Settle();
    EXPECT_EQ(Find<NFT_QuestionMarkTips>(), nullptr);
}

TEST_F(BindEmailTest, ABoundAddressReachesTheAccountScreenOnTheNextFrame) {
    NFT_User* account = Open<NFT_User>();
    client_->Frame();
    EXPECT_EQ(account->EmailText->text, "No e-mail bound yet");
    EXPECT_EQ(account->EmailText->color, account->unboundColor);

    // The capitals are deliberate: they show below that the address is kept as typed, not turned
    // to lower case.
    NFT_BindEmail* panel = OpenFilled("Hippo@Example.com");
    panel->SendCodeBtn->Click();
    Settle();
    const std::string code = LastMailedCode();
    // Stops here if no mail arrived, since binding with an empty code would send nothing.
    ASSERT_EQ(code.size(), 6u);
    panel->CodeInput->SetText(code);
    panel->BindBtn->Click();
    Settle();
    EXPECT_EQ(Find<NFT_BindEmail>(), nullptr) << "closed after the binding";
    EXPECT_EQ(Login().email, "Hippo@Example.com") << "the address as typed";
    EXPECT_EQ(account->EmailText->text, "Hippo@Example.com");
    EXPECT_EQ(account->EmailText->color, account->boundColor);

    // With an address bound, this button opens the configured page in the browser instead of the
    // prompt.
    account->ChangeNameBtn->Click();
    EXPECT_TRUE(engine::Log::Contains("browser: open " + NFTConfig::Instance().linktree));
    account->EmailBtn->Click();
    client_->Frame();
    EXPECT_EQ(Find<NFT_BindEmail>(), nullptr) << "a bound address opens nothing";
}

TEST_F(BindEmailTest, ABindingRefreshesTheOpenAssetScreen) {
    ASSERT_TRUE(server_->Ctl("balance", "--asset", "ZEP", "--set", "100"));
    NFT_Blance* assets = Open<NFT_Blance>();
    ASSERT_NE(assets, nullptr);
    Settle();
    ASSERT_EQ(FreeAmount(assets, "ZEP"), "100");

    // Changed on the server only, while the asset screen still shows 100. The 250 at the end
    // therefore proves that the binding made the screen fetch its balances again.
    ASSERT_TRUE(server_->Ctl("balance", "--asset", "ZEP", "--set", "250"));
    NFT_BindEmail* panel = OpenFilled("hippo@example.com");
    panel->SendCodeBtn->Click();
    Settle();
    panel->CodeInput->SetText(LastMailedCode());
    panel->BindBtn->Click();
    Settle();
    EXPECT_EQ(Find<NFT_BindEmail>(), nullptr);
    // Comparing pointers shows that the open screen was refreshed in place, not replaced by a new
    // one.
    EXPECT_EQ(Find<NFT_Blance>(), assets) << "the same screen, shown again";
    EXPECT_EQ(FreeAmount(assets, "ZEP"), "250");
}

}  // namespace
