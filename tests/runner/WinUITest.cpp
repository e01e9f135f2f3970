/*
 * Plays the win screen from the click on an award button to the saved balance and the next level.
 * Each test saves a known progress, opens the screen through Win, waits out its first second and
 * clicks. What was booked is read from the flushed storage, not from the user data in memory, so
 * an award that was not saved would not count. The video tests call StartAds first, because they
 * need a rewarded ad that is ready.
 */
#include "ScreensFixture.h"
#include "runner/WinUI.h"

namespace {

using Outcome = AdMediationSdk::Outcome;

struct WinUITest : ScreensFixture {
    // The win screen of a cleared level 1, as the player opens it.
    WinUI* Win(int gold) {
        // Level() sets the level in the user data and leaves the money alone, so the balance given
        // to Save() beforehand is the one the screen starts from.
        Level(1);
        WinUI* win = root().LoadUI<WinUI>("UI/WinUI");
        EXPECT_NE(win, nullptr);
        win->Init(gold);
        win->Show();
        return win;
    }
};

TEST_F(WinUITest, ThePlainAwardIsBookedOnceTheResultScreenHasClosedAndTheNextLevelStartsTwoSecondsLater) {
    Save(1, 10, 1);
    WinUI* win = Win(40);
    // The video award is five times the gold, 5 * 40 = 200, and goldText shows the saved balance
    // of 10.
    EXPECT_EQ(win->textAd->text, "200");
    EXPECT_EQ(win->textGold->text, "40");
    EXPECT_EQ(win->goldText->text, "10");
    StandInResult* result = OpenResultStandIn();
    Seconds(0.5);
    win->btnGold->Click();
    win->btnAD->Click();
    EXPECT_FALSE(result->gameObject().activeSelf()) << "the first second is dead";
    // Together with the 0.5 s above this passes the dead first second.
    Seconds(0.55);
    EXPECT_EQ(Count("progression Complete 1/AdOk/1 score=1"), 1u) << "after the ad break";
    EXPECT_FALSE(Loading());

    win->btnGold->Click();
    EXPECT_TRUE(result->gameObject().activeSelf());
    win->btnGold->Click();
    win->btnAD->Click();
    Seconds(3);
    EXPECT_EQ(Flushed(), (GameData{1, 10, 1})) << "nothing booked while the result screen is up";
    EXPECT_EQ(win->coinCount(), 0u);

    // The screen is destroyed with the level change. The handle then turns false, whereas the raw
    // pointer could no longer be used to ask.
    const engine::Handle<WinUI> screen = win->handleAs<WinUI>();
    result->Close();
    EXPECT_EQ(Flushed(), (GameData{1, 50, 2})) << "the award and the next level in one save";
    EXPECT_EQ(win->coinCount(), static_cast<size_t>(WinUI::kPlainCoins));
    EXPECT_NEAR(win->coinAnimTime(), 0.66f, 1e-5f);
    // Half of the 0.66 s count-up from 10 to 50 gives about 30; the bounds leave room for whole
    // frames.
    Seconds(0.33);
    const int halfway = std::stoi(win->goldText->text);
    EXPECT_GT(halfway, 20);
    EXPECT_LT(halfway, 40);
    Seconds(0.35);
    EXPECT_EQ(win->goldText->text, "50");
    EXPECT_EQ(win->coinCount(), 0u);
    EXPECT_EQ(win->coinTimer(), -1.0f);

    // 0.33 + 0.35 + 1.2 = 1.88 s since the award, just short of the two seconds; the next 0.2 s
    // crosses them.
    Seconds(1.2);
    EXPECT_TRUE(screen);
    EXPECT_EQ(Game::Instance()->gameObject().name(), "Level_1");
    Seconds(0.2);
    EXPECT_FALSE(screen);
    ASSERT_NE(Game::Instance(), nullptr);
    EXPECT_EQ(Game::Instance()->gameObject().name(), "Level_2");
}

TEST_F(WinUITest, CoinsFlyFromTheAwardToTheBalanceInHalfASecondEach) {
    Save(1, 0, 1);
    WinUI* win = Win(40);
    Seconds(1.1);
    win->btnGold->Click();  // no result screen: booked at once
    ASSERT_EQ(win->coinCount(), static_cast<size_t>(WinUI::kPlainCoins));
    std::vector<engine::RectTransform*> coins;
    for (size_t i = 0; i < win->gameObject().childCount(); ++i) {
        engine::Object* child = win->gameObject().child(i);
        if (child->name() == "Coin") coins.push_back(child->GetComponent<engine::RectTransform>());
    }
    ASSERT_EQ(coins.size(), static_cast<size_t>(WinUI::kPlainCoins));
    for (const engine::RectTransform* coin : coins) {
        EXPECT_NEAR(coin->anchoredPosition.x, 0.0f, 25.0f);
        EXPECT_NEAR(coin->anchoredPosition.y, 100.0f, 25.0f);
        EXPECT_FLOAT_EQ(coin->transform().localScale().x, WinUI::kCoinScale);
    }
    // Coin i starts 0.02 s after coin i - 1 and flies for half a second.
    Seconds(0.52);
    // The time is chosen between two limits: the first coin has landed after 0.5 s, and the coins
    // are still there, as the whole flight takes 0.66 s.
    EXPECT_NEAR(coins.front()->anchoredPosition.x, 245.0f, 25.0f);
    EXPECT_NEAR(coins.front()->anchoredPosition.y, 740.0f, 25.0f);
    EXPECT_LT(coins.back()->anchoredPosition.y, 740.0f - 25.0f) << "the last one is still on its way";
}

TEST_F(WinUITest, TheVideoAwardIsFiveTimesTheGoldWithTwentyCoins) {
    StartAds();
    Save(1, 0, 1);
    WinUI* win = Win(40);
    Seconds(1.1);
    // Has to be set before the click, because the show that the click starts uses it up.
    AdMediationSdk::SetNextOutcome(Outcome::Reward);
    win->btnAD->Click();
    EXPECT_TRUE(Loading());
    win->btnGold->Click();
    EXPECT_EQ(Flushed(), (GameData{1, 0, 1})) << "no plain award while the video runs";
    Seconds(FullScreenAd::kCountdownSeconds + 0.1);
    EXPECT_EQ(Flushed(), (GameData{1, 200, 2}));
    EXPECT_EQ(win->coinCount(), static_cast<size_t>(WinUI::kAdCoins));
    EXPECT_FALSE(Loading());
    win->btnGold->Click();
    Seconds(1);
    EXPECT_EQ(Flushed(), (GameData{1, 200, 2})) << "one award per win";
}

TEST_F(WinUITest, AVideoThatFailsLeavesThePlainAwardOpenAtOnce) {
    StartAds();
    Save(1, 0, 1);
    WinUI* win = Win(40);
    Seconds(1.1);
    AdMediationSdk::SetNextOutcome(Outcome::Fail);
    win->btnAD->Click();
    Seconds(0.1);
    EXPECT_TRUE(engine::Log::Contains("load ad failed"));
    EXPECT_FALSE(Loading());
    win->btnGold->Click();
    EXPECT_EQ(Flushed(), (GameData{1, 40, 2}));
}

TEST_F(WinUITest, AVideoThatNeverReportsFreesTheButtonsAfterFifteenSeconds) {
    StartAds();
    Save(1, 0, 1);
    WinUI* win = Win(40);
    Seconds(1.1);
    AdMediationSdk::SetNextOutcome(Outcome::Silent);
    win->btnAD->Click();
    // 14.9 s is just inside the fifteen-second wait, so the click below must do nothing; 0.2 s
    // more ends it.
    Seconds(14.9);
    win->btnGold->Click();
    EXPECT_EQ(Flushed(), (GameData{1, 0, 1}));
    EXPECT_TRUE(Loading());
    Seconds(0.2);
    EXPECT_FALSE(Loading());
    win->btnGold->Click();
    EXPECT_EQ(Flushed(), (GameData{1, 40, 2}));
}

}  // namespace
