/*
 * Checks the start screen's upgrade button against the saved start money, money and level. Each
 * upgrade test writes the save first and then loads the level, so the button reflects those values
 * when it is pressed. A press either books the upgrade at once against money or waits for a
 * rewarded video, and the outcome is read back from the flushed save, the waiting player and the
 * loading state. The last test covers the banner and the login-dependent hub.
 */
#include "ScreensFixture.h"
#include "ads/RewardedVideoAD.h"
#include "runner/GamingUI.h"
#include "runner/MainUI.h"
#include "server/NFTServer.h"

namespace {

using Outcome = AdMediationSdk::Outcome;
using MainUITest = ScreensFixture;

// What the player sees on the upgrade button, so that a whole state can be written as one table
// row.
struct Button {
    std::string cost;  // empty when the cost is hidden
    bool video;
    bool max;
    bool interactable;
};

// Reads the state from the button's child objects. The cost text counts only while its object is
// active, so a string left in a hidden label does not matter.
Button Shown(const MainUI& start) {
    const engine::Object& ad = start.AdBtn->gameObject();
    const bool costShown = ad.Find("Text")->activeSelf();
    return {costShown ? ad.Find("Text")->GetComponent<engine::Text>()->text : "", ad.Find("ImgAd")->activeSelf(),
            ad.Find("TextMax")->activeSelf(), start.AdBtn->interactable};
}

TEST_F(MainUITest, TheUpgradeIsPaidWithMoneyOrAVideoUpToMax) {
    struct Case {
        int startMoney;
        int money;
        Button shown;
    };
    // The cost is 100 plus 10 for each start money above 1, so 5 costs 100 + 4 * 10 = 140. From a
    // start money of 1000 the button shows max and cannot be pressed.
    const Case cases[] = {
        {1, 0, {"100", false, false, true}},  // a new player pays with money, even without enough of it
        {2, 50, {"", true, false, true}},  // 110 is more than the money: a video
        {2, 110, {"110", false, false, true}},
        {5, 10000, {"140", false, false, true}},
        {992, 0, {"", true, false, true}},  // 10010 is capped at 10000
        {999, 20000, {"10000", false, false, true}},
        {1000, 50, {"", false, true, false}},
        {1500, 0, {"", false, true, false}},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(std::to_string(c.startMoney) + " / " + std::to_string(c.money));
        Save(c.startMoney, c.money, 1);
        // Loaded after the save is written, so the screen found below shows this row's values.
        Level(1);
        MainUI* start = root().FindUI<MainUI>();
        ASSERT_NE(start, nullptr);
        const Button shown = Shown(*start);
        EXPECT_EQ(shown.cost, c.shown.cost);
        EXPECT_EQ(shown.video, c.shown.video);
        EXPECT_EQ(shown.max, c.shown.max);
        EXPECT_EQ(shown.interactable, c.shown.interactable);
    }
    // The cap starts to cut at 992: 990 gives 100 + 9890 = 9990, 991 gives exactly 10000, and 992
    // would give 10010.
    EXPECT_EQ(MainUI::Cost(992), 10000);
    EXPECT_EQ(MainUI::Cost(991), 10000);
    EXPECT_EQ(MainUI::Cost(990), 9990);
}

TEST_F(MainUITest, PayingWithMoneyNeedsAHundredAndGivesTheWaitingPlayerTheNewStartMoney) {
    Save(1, 99, 3);
    Level(3);
    MainUI* start = root().FindUI<MainUI>();
    EXPECT_EQ(start->TextLevel->text, "3");
    start->AdBtn->Click();
    EXPECT_EQ(Flushed(), (GameData{1, 99, 3})) << "less than 100: nothing happens";

    Save(1, 100, 3);
    // The save was replaced while the screen was open, so the button has to be refreshed before
    // the press.
    start->RefreshAdBtn();
    start->AdBtn->Click();
    EXPECT_EQ(Flushed(), (GameData{2, 0, 3}));
    EXPECT_EQ(player()->Price(), 2) << "the waiting player carries the new start money";
    EXPECT_TRUE(Shown(*start).video) << "110 is now more than the money";
    EXPECT_FALSE(Loading());
}

TEST_F(MainUITest, AWatchedVideoBooksTheUpgradeAndASecondPressMeanwhileDoesNothing) {
    StartAds();
    Save(2, 50, 1);
    Level(1);
    MainUI* start = root().FindUI<MainUI>();
    // The outcome is chosen before the press, because the press is what shows the video.
    AdMediationSdk::SetNextOutcome(Outcome::Reward);
    start->AdBtn->Click();
    EXPECT_TRUE(Loading());
    // False from the press until the video has an outcome, fails to load or times out.
    EXPECT_FALSE(start->adComplate());
    start->AdBtn->Click();
    // Still one show after two presses: the second one came while the first video was pending.
    EXPECT_EQ(Count("ad Show RewardedVideo Mediation 1"), 1u);
    Seconds(FullScreenAd::kCountdownSeconds + 0.1);
    // The start money rises from 2 to 3 and the 50 stay, since the video paid.
    EXPECT_EQ(Flushed(), (GameData{3, 50, 1}));
    EXPECT_EQ(player()->Price(), 3);
    EXPECT_TRUE(start->adComplate());
    EXPECT_FALSE(Loading());
    EXPECT_EQ(Shown(*start).cost, "") << "120 is still more than the money";
}

TEST_F(MainUITest, NoVideoToWatchChangesNothing) {
    Save(2, 50, 1);
    Level(1);
    MainUI* start = root().FindUI<MainUI>();
    start->AdBtn->Click();  // the SDK has not even started
    EXPECT_TRUE(engine::Log::Contains("load ad failed"));
    EXPECT_TRUE(start->adComplate());
    Frames(1);
    EXPECT_FALSE(Loading());
    EXPECT_EQ(Flushed(), (GameData{2, 50, 1}));
}

TEST_F(MainUITest, AfterFifteenSecondsWithoutAnOutcomeTheButtonsWorkAgainAndALateOutcomeIsDropped) {
    StartAds();
    Save(2, 50, 1);
    Level(1);
    MainUI* start = root().FindUI<MainUI>();
    AdMediationSdk::SetNextOutcome(Outcome::Silent);
    start->AdBtn->Click();
    // The checks at 14.9 and 15.1 seconds enclose the limit of 15 from both sides.
    Seconds(14.9);
    EXPECT_TRUE(Loading());
    EXPECT_FALSE(start->adComplate());
    Seconds(0.2);
    EXPECT_FALSE(Loading());
    EXPECT_TRUE(start->adComplate());
    EXPECT_FALSE(RewardedVideoAD::Instance()->pending());
    // The reward is raised by hand, because the silent outcome reports nothing. By now no request
    // is pending, so it must not book an upgrade.
    AdMediationSdk::Rewarded().rewardReceived.Raise(Project::Instance().AdMediationSettings.RewardedAdUnitId,
                                                    AdReward{}, AdInfo{});
    EXPECT_EQ(Flushed(), (GameData{2, 50, 1})) << "the late reward reaches nobody";
}

TEST_F(MainUITest, AnOutcomeAfterTheScreenHasClosedStillBooksTheUpgrade) {
    StartAds();
    Save(2, 50, 1);
    Level(1);
    AdMediationSdk::SetNextOutcome(Outcome::Reward);
    root().FindUI<MainUI>()->AdBtn->Click();
    // Starting the run closes the start screen while its video is still pending, so the booking
    // below cannot depend on the screen being alive.
    Game::Instance()->StartGame();
    Frames(1);
    EXPECT_EQ(root().FindUI<MainUI>(), nullptr);
    Seconds(FullScreenAd::kCountdownSeconds + 0.1);
    EXPECT_EQ(Flushed(), (GameData{3, 50, 1}));
    EXPECT_FALSE(Loading());
}

TEST_F(MainUITest, EachEnableShowsTheBannerAndTheHubOnlyWhileLoggedIn) {
    Save(1, 0, 1);
    MainUI* start = root().LoadUI<MainUI>("UI/MainUIWithHub");
    ASSERT_NE(start, nullptr);
    ASSERT_TRUE(start->NFT_Main) << "bound by its name";
    auto* hub = dynamic_cast<StandInHub*>(start->NFT_Main.get());
    ASSERT_NE(hub, nullptr);
    // Without a login, loading the screen only hides the hub.
    EXPECT_EQ(hub->calls, std::vector<std::string>{"Hide"});

    NFTServer::Instance()->SetLoginData(EmailLoginData{});
    start->Hide();
    start->Show();
    // Hiding and showing the screen once while logged in adds a Hide followed by a Show.
    EXPECT_EQ(hub->calls, (std::vector<std::string>{"Hide", "Hide", "Show"}));
    EXPECT_TRUE(hub->gameObject().activeInHierarchy());

    NFTServer::Instance()->SetLoginData(std::nullopt);
    start->Hide();
    start->Show();
    EXPECT_FALSE(hub->gameObject().activeSelf());
    // One banner for the load and one for each of the two later shows, whatever the login state.
    EXPECT_EQ(Count("ad Show Banner Mediation 1"), 3u);
    EXPECT_NE(Find("AdMediationSdk/Banner"), nullptr);
}

}  // namespace
