/*
 * Drives the account panels against a test server: loading them, showing name and avatar, the way
 * to the e-mail binding, picking an avatar and the settings buttons. The tests click buttons, run
 * client frames until the replies are in, and then compare widgets, request counts and log lines.
 * Faults set on the server beforehand produce the failure cases.
 */
#include <gtest/gtest.h>

#include <optional>
#include <string>

#include "engine/core/Log.h"
#include "engine/ui/Image.h"
#include "server/NFTTips.h"
#include "server/api/User.h"
#include "wallet/LoggedInTest.h"
#include "wallet/NFT_Backup.h"
#include "wallet/NFT_BindEmail.h"
#include "wallet/NFT_EmailTips.h"
#include "wallet/NFT_ExportPrivateKey.h"
#include "wallet/NFT_Profile.h"
#include "wallet/NFT_Setting.h"
#include "wallet/NFT_User.h"

// Stands in for the hub, which sits inside the start screen and is refreshed by its type name.
class NFT_Main : public UIInterface {
public:
    ENGINE_COMPONENT(NFT_Main)
    static constexpr auto Fields() { return UIInterface::Fields(); }
    // Only counts, so a test can tell how often a refresh reached the hub.
    void Show() override { ++shows; }
    int shows = 0;
};

namespace {

class AccountTest : public LoggedInTest {
protected:
    void SetUp() override {
        // SetUp runs before each test, but the component registry is one instance for the whole
        // process. The static flag keeps NFT_Main from being registered again by the second and
        // later tests.
        static bool registered = false;
        if (!registered) {
            engine::ComponentRegistry::Instance().Register<NFT_Main>();
            registered = true;
        }
        LoggedInTest::SetUp();
    }

    // Asks the server itself instead of reading a widget, so the result does not depend on what a
    // screen shows. A failed reply, or one without data, gives an empty string. Each call adds a
    // profile request of its own, which matters to tests that count them.
    std::string ServerAvatar() {
        std::optional<std::string> avatar;
        bool done = false;
        NFT::API::User::Instance().User_Profile([&](std::optional<UserProfileResult> reply) {
            done = true;
            if (reply && reply->data) avatar = reply->data->avatar;
        });
        EXPECT_TRUE(client_->RunUntil([&] { return done; }));
        return avatar.value_or("");
    }
    // Skips buttons already marked for destruction, because they can still hang under the root
    // after a refill. With 8 old buttons pending and 8 new ones the result is 8, not 16.
    size_t AvatarButtons(NFT_Profile* picker) {
        size_t count = 0;
        engine::Object* root = picker->ButtonsRoot.get();
        for (size_t i = 0; i < root->childCount(); ++i) count += root->child(i)->pendingDestroy() ? 0 : 1;
        return count;
    }
};

TEST_F(AccountTest, EveryAccountPanelLoadsWithItsWidgetsBound) {
    auto* user = client_->root().LoadUI<NFT_User>("UI/NFT_User");
    ASSERT_NE(user, nullptr);
    EXPECT_TRUE(user->CloseBtn && user->EmailBtn && user->LogoutBtn && user->ChangeNameBtn && user->HeadIconBtn &&
                user->UserNameText && user->EmailText && user->HeadIcon);
    auto* profile = client_->root().LoadUI<NFT_Profile>("UI/NFT_Profile");
    ASSERT_NE(profile, nullptr);
    EXPECT_TRUE(profile->CloseBtn && profile->CONFIRMBtn && profile->ButtonsRoot && profile->ButtonTemplate);
    EXPECT_NE(profile->ButtonTemplate->gameObject().Find(NFT_Profile::kIconPath), nullptr);
    EXPECT_NE(profile->ButtonTemplate->gameObject().parent(), profile->ButtonsRoot.get())
        << "the template stays out of the grid";
    auto* bind = client_->root().LoadUI<NFT_BindEmail>("UI/NFT_BindEmail");
    ASSERT_NE(bind, nullptr);
    EXPECT_TRUE(bind->CloseBtn && bind->BindBtn && bind->SendCodeBtn && bind->EmailInput && bind->CodeInput &&
                bind->TimingText);
    EXPECT_EQ(bind->EmailInput->contentType, engine::InputContentType::EmailAddress) << "no spaces in an address";
    EXPECT_EQ(bind->CodeInput->contentType, engine::InputContentType::IntegerNumber) << "codes are digits";
    auto* tips = client_->root().LoadUI<NFT_EmailTips>("UI/NFT_EmailTips");
    ASSERT_NE(tips, nullptr);
    EXPECT_TRUE(tips->CloseBtn && tips->LoginBtn && tips->TitelText);
    auto* setting = client_->root().LoadUI<NFT_Setting>("UI/NFT_Setting");
    ASSERT_NE(setting, nullptr);
    EXPECT_TRUE(setting->CloseBtn && setting->BackupBtn && setting->ExportBtn);
    EXPECT_TRUE(user->closeOnBack && profile->closeOnBack && bind->closeOnBack && tips->closeOnBack &&
                setting->closeOnBack);
    // Pointers alone would not reveal a panel that loads but complains, so the log must hold no
    // error lines either.
    EXPECT_EQ(ErrorLines(), std::vector<std::string>{});
}

TEST_F(AccountTest, TheAccountScreenShowsTheNameAndThenTheAvatar) {
    Login().userName = "Hippo Tester";
    NFT_User* account = Open<NFT_User>();
    EXPECT_EQ(account->UserNameText->text, "Hippo Tester");
    // The name is there right after opening, while the picture needs further frames: the icon
    // stays hidden until then, so no empty image is seen.
    EXPECT_FALSE(account->HeadIcon->gameObject().activeSelf());
    ASSERT_TRUE(client_->RunUntil([&] { return account->HeadIcon->gameObject().activeSelf(); }));
    EXPECT_TRUE(account->HeadIcon->sprite);
}

TEST_F(AccountTest, WithoutThePictureBaseTheAvatarStaysHidden) {
    // With this request failing there is no base address for the pictures. The screen then does
    // not even ask for the profile, which is why the count below is zero.
    ASSERT_TRUE(server_->Ctl("fault", "--path", "sys:resourcesUrls", "--kind", "http500"));
    NFT_User* account = Open<NFT_User>();
    Settle();
    EXPECT_FALSE(account->HeadIcon->gameObject().activeSelf());
    EXPECT_EQ(Requests("user:profile"), 0u);
}

TEST_F(AccountTest, WithoutAnAddressTheButtonsLeadToTheBinding) {
    NFT_User* account = Open<NFT_User>();
    // Without a bound address this button brings up a prompt, and the prompt's own button closes
    // it and opens the binding panel. EmailBtn, tried further down, goes to the binding panel
    // directly.
    account->ChangeNameBtn->Click();
    NFT_EmailTips* prompt = Find<NFT_EmailTips>();
    ASSERT_NE(prompt, nullptr);
    EXPECT_EQ(prompt->TitelText->text, NFTTips::Instance()->Find(NFT_EmailTips::kBindEmailTip)->context);
    prompt->LoginBtn->Click();
    client_->Frame();
    EXPECT_EQ(Find<NFT_EmailTips>(), nullptr);
    NFT_BindEmail* bind = Find<NFT_BindEmail>();
    ASSERT_NE(bind, nullptr);
    EXPECT_TRUE(bind->gameObject().activeSelf());
    // Closed first, so that the panel found after the next click can only come from EmailBtn.
    bind->Close();
    client_->Frame();

    account->EmailBtn->Click();
    EXPECT_NE(Find<NFT_BindEmail>(), nullptr);
    EXPECT_FALSE(engine::Log::Contains("browser: open"));
}

TEST_F(AccountTest, PickingAnAvatarSetsItAndRefreshesTheHubAndTheAccountScreen) {
    // The hub is placed below MainUI, not directly under the root, so the refresh has to find it
    // deeper in the tree.
    engine::Object* startScreen = client_->engine().scene().CreateObject("MainUI", &client_->root().gameObject());
    NFT_Main* hub = client_->engine().scene().CreateObject("NFT_Main", startScreen)->AddComponent<NFT_Main>();
    NFT_User* account = Open<NFT_User>();
    Settle();
    // Taken after Settle, so the requests caused by opening the account screen are already in the
    // number.
    const size_t profilesBefore = Requests("GET user:profile");

    account->HeadIconBtn->Click();
    NFT_Profile* picker = Find<NFT_Profile>();
    ASSERT_NE(picker, nullptr);
    ASSERT_TRUE(client_->RunUntil([&] { return AvatarButtons(picker) == 8; }));
    Settle();
    // Index 2 is the third entry; its choice must reach the server as avatar_3.png.
    engine::Object* third = picker->ButtonsRoot->child(2);
    auto* icon = third->Find(NFT_Profile::kIconPath)->GetComponent<engine::Image>();
    EXPECT_TRUE(icon->sprite);

    third->GetComponent<engine::Button>()->Click();
    Settle();
    EXPECT_TRUE(engine::Log::Contains("设置头像成功"));
    EXPECT_EQ(ServerAvatar(), "avatar_3.png") << "the entry's avatar text is what is sent";
    EXPECT_EQ(hub->shows, 1);
    // The extra 1 stands for the request ServerAvatar made just above. If the count was 1 before,
    // that call makes it 2, and only a third request shows that the account screen asked again.
    EXPECT_GT(Requests("GET user:profile"), profilesBefore + 1) << "the account screen asked again";
    EXPECT_NE(Find<NFT_Profile>(), nullptr) << "the picker stays open";

    picker->Show();
    // Eight buttons are already there from the first filling, so their number alone would end the
    // wait at once. The second avatarList request shows that Show really asked again.
    ASSERT_TRUE(client_->RunUntil([&] { return AvatarButtons(picker) == 8 && Requests("avatarList") == 2; }));
    Settle();
    EXPECT_EQ(AvatarButtons(picker), 8u) << "the grid is refilled, not added to";
    picker->CONFIRMBtn->Click();
    client_->Frame();
    EXPECT_EQ(Find<NFT_Profile>(), nullptr);
}

TEST_F(AccountTest, RefusedAvatarRequestsChangeNothing) {
    ASSERT_TRUE(server_->Ctl("fault", "--path", "user:avatarList", "--kind", "http500"));
    NFT_Profile* picker = Open<NFT_Profile>();
    Settle();
    EXPECT_EQ(AvatarButtons(picker), 0u);

    // Read from the server beforehand, so the test does not rely on a particular default avatar.
    const std::string before = ServerAvatar();
    // Called directly because the empty grid offers no button to click.
    picker->Choose("no_such_avatar.png");
    Settle();
    EXPECT_EQ(ServerAvatar(), before);
    EXPECT_FALSE(engine::Log::Contains("设置头像成功"));
}

TEST_F(AccountTest, TheSettingsOpenThePhraseAndTheKey) {
    NFT_Setting* setting = Open<NFT_Setting>();
    setting->BackupBtn->Click();
    // Opening the phrase panel must leave the settings panel usable, since its second button is
    // pressed straight afterwards.
    setting->ExportBtn->Click();
    EXPECT_NE(Find<NFT_Backup>(), nullptr);
    EXPECT_NE(Find<NFT_ExportPrivateKey>(), nullptr);
    setting->CloseBtn->Click();
    client_->Frame();
    EXPECT_EQ(Find<NFT_Setting>(), nullptr);
}

}  // namespace
