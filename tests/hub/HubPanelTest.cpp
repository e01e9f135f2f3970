/*
 * Checks the hub panel against a live devserver: each test puts the server in a known state,
 * instantiates the hub prefab under the screen root and reads its widgets back by object path.
 * Show first puts the widgets into a reset state and then sends requests whose replies fill them
 * in, so values are read both before and after Settle. Settle runs frames until the chained
 * requests are answered, and a check on fetched data has to follow it. Login comes first wherever
 * replies are expected, and faults are set after it.
 */
#include <gtest/gtest.h>

#include "HubServerTest.h"
#include "engine/content/Resources.h"
#include "engine/ui/Image.h"
#include "frame/User.h"
#include "hub/NFT_Main.h"

namespace {

// The hub as the start screen holds it: a child of the start screen under the screen root.
class HubPanelTest : public HubServerTest {
protected:
    // Builds the object path that kHub names, so the two must change together. The hub comes back
    // loaded but not shown, or null when the prefab or its component is missing.
    NFT_Main* LoadHub() {
        engine::Object* start = client_->engine().scene().CreateObject("MainUI", &UIRoot::Instance()->gameObject());
        engine::Object* copy = client_->engine().GetSystem<engine::Resources>()->Instantiate("UI/NFT_Main", start);
        return copy ? copy->GetComponent<NFT_Main>() : nullptr;
    }
    NFT_Main* ShowHub() {
        NFT_Main* hub = LoadHub();
        if (!hub) return nullptr;
        hub->Show();
        // EXPECT rather than ASSERT, because a fatal assertion returns void and cannot be used in
        // a function that returns a pointer.
        EXPECT_TRUE(Settle());
        return hub;
    }
    static constexpr const char* kHub = "UIRoot/MainUI/NFT_Main";
    std::string Balance() { return TextAt(std::string(kHub) + "/CoinBtn/BlanceText"); }
    // A missing button also reads as false here. The test that expects true is what proves the
    // path.
    bool Energy() { return ActiveAt(std::string(kHub) + "/Rail/EnergyBtn"); }
    engine::Image* HeadIcon() { return Find(std::string(kHub) + "/HeadBtn/HeadIcon")->GetComponent<engine::Image>(); }
};

// The balance is shown at one ten-thousandth, to three decimals: 123456 becomes 12.3456 and reads
// 12.346.
TEST_F(HubPanelTest, ShowsTheSavedMoneyTheZepInDollarsAndTheProfilePicture) {
    ASSERT_TRUE(LogIn());
    ASSERT_TRUE(server_->Ctl("balance", "--asset", "ZEP", "--set", "123456"));
    User::Instance()->Data().money = 4321;
    NFT_Main* hub = LoadHub();
    ASSERT_NE(hub, nullptr);
    EXPECT_FALSE(hub->gameObject().activeSelf()) << "hidden until the start screen shows it";
    hub->Show();
    // No frame has run since Show, so this can only be the reset text and not a reply.
    EXPECT_EQ(Balance(), "0") << "reset at once";
    EXPECT_FALSE(HeadIcon()->gameObject().activeSelf());
    ASSERT_TRUE(Settle());

    EXPECT_EQ(Balance(), "12.346");
    EXPECT_EQ(TextAt(std::string(kHub) + "/Gold/GoldText"), "4321");
    EXPECT_TRUE(HeadIcon()->gameObject().activeSelf());
    ASSERT_TRUE(HeadIcon()->sprite);
    EXPECT_TRUE(HeadIcon()->sprite->path.ends_with("/res/hippo/avatar_1.png")) << HeadIcon()->sprite->path;
    EXPECT_FALSE(Energy()) << "the starter hippo is an ordinary one";
    EXPECT_EQ(NFT_Main::Instance(), hub);

    // No Show or refresh follows the change, so one frame alone must carry it to the text.
    User::Instance()->Data().money = 4400;
    Frames(1);
    EXPECT_EQ(TextAt(std::string(kHub) + "/Gold/GoldText"), "4400") << "follows the saved money every frame";
}

TEST_F(HubPanelTest, TheEnergyButtonFollowsTheHippoInUse) {
    ASSERT_TRUE(LogIn());
    // Read while the player has just the starter, since StarterId takes the first hippo listed and
    // a second one is granted below.
    const std::string starter = StarterId();
    NFT_Main* hub = ShowHub();
    ASSERT_NE(hub, nullptr);
    EXPECT_FALSE(Energy());

    ASSERT_TRUE(server_->Ctl("hippo", "grant", "--type", "1"));
    hub->RefreshEnergyBtn();
    ASSERT_TRUE(Settle());
    EXPECT_FALSE(Energy()) << "a special hippo that is not in use";

    // The hippo in use now becomes special itself, so the button has to appear after the next
    // refresh.
    ASSERT_TRUE(server_->Ctl("hippo", "edit", "--id", starter, "--type", "2"));
    hub->RefreshEnergyBtn();
    EXPECT_FALSE(Energy()) << "hidden again at once while the replies come";
    ASSERT_TRUE(Settle());
    EXPECT_TRUE(Energy());

    // The button was visible just before, so finding it hidden shows that Show reset it and the
    // failed reply did not bring it back.
    ASSERT_TRUE(server_->Ctl("fault", "--path", "game:getUsingHippo", "--kind", "http500"));
    hub->Show();
    ASSERT_TRUE(Settle());
    EXPECT_FALSE(Energy()) << "no in-use hippo reply";
}

TEST_F(HubPanelTest, FailedRepliesLeaveTheirWidgetsInTheResetState) {
    ASSERT_TRUE(LogIn());
    // With a special hippo in use the button would normally appear, so its absence below comes
    // from the failed hippo list.
    ASSERT_TRUE(server_->Ctl("hippo", "edit", "--id", StarterId(), "--type", "1"));
    ASSERT_TRUE(server_->Ctl("fault", "--path", "assets:balance", "--kind", "nonjson"));
    ASSERT_TRUE(server_->Ctl("fault", "--path", "user:profile", "--kind", "http500"));
    ASSERT_TRUE(server_->Ctl("fault", "--path", "nfts:myHippos", "--kind", "empty"));
    ASSERT_NE(ShowHub(), nullptr);
    EXPECT_EQ(Balance(), "0");
    EXPECT_FALSE(HeadIcon()->gameObject().activeSelf());
    EXPECT_FALSE(Energy());
    EXPECT_FALSE(client_->http().RequestLines().empty());
}

TEST_F(HubPanelTest, WithoutLoginEveryWidgetKeepsItsResetState) {
    ASSERT_NE(ShowHub(), nullptr);
    EXPECT_EQ(Balance(), "0");
    EXPECT_FALSE(HeadIcon()->gameObject().activeSelf());
    EXPECT_FALSE(Energy());
}

TEST_F(HubPanelTest, RepliesToAHubClosedMeanwhileWriteNothing) {
    ASSERT_TRUE(LogIn());
    NFT_Main* hub = LoadHub();
    ASSERT_NE(hub, nullptr);
    hub->Show();
    // The profile request is the server object's: it still goes out once the resources reply comes.
    ASSERT_TRUE(client_->RunUntil([&] {
        // Waits for the request line and not for the reply, so that the hub is closed as early as
        // possible after the profile request goes out.
        for (const std::string& line : client_->http().RequestLines()) {
            if (line.find("user:profile") != std::string::npos) return true;
        }
        return false;
    }));
    hub->Close();
    // Lets the outstanding replies arrive after the close. Their callbacks must cope with a hub
    // that is gone.
    ASSERT_TRUE(Settle());
    EXPECT_EQ(Find(kHub), nullptr);
    EXPECT_EQ(NFT_Main::Instance(), nullptr);
}

}  // namespace
