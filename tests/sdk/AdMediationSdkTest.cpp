/*
 * Drives the ad SDK through the frames of a headless engine and compares the events it raises, in
 * order, with the expected ones. Record subscribes before the SDK is started and writes each event
 * as a short line into one list, which the tests clear before the step they want to look at. Time
 * passes through Seconds, and the waits are built from the SDK's own delay constants plus a small
 * margin. A rewarded ad needs a key, the start, a load and the load delay, in that order;
 * StartWithAd goes through all of them.
 */
#include <gtest/gtest.h>

#include <algorithm>
#include <cstdlib>
#include <string>
#include <vector>

#include "engine/content/ComponentRegistry.h"
#include "engine/content/Resources.h"
#include "engine/core/Engine.h"
#include "engine/core/Input.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/Image.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/RegisterUiComponents.h"
#include "engine/ui/UiSystem.h"
#include "platform/headless/HeadlessPlatform.h"
#include "sdk/AdMediationSdk.h"
#include "sdk/FullScreenAd.h"

namespace {

using Outcome = AdMediationSdk::Outcome;
constexpr const char* kUnit = "unit-rewarded";

// An engine on the game's content with the SDK started and every event written down as it arrives.
struct AdMediationSdkTest : ::testing::Test {
    engine::Engine engine;
    engine::HeadlessPlatform* platform = nullptr;
    // Shared by all handlers, so the order of lines is the order of events across the SDK,
    // rewarded ads and banners.
    std::vector<std::string> events;

    void SetUp() override {
        // The component registry outlives the single test while SetUp runs for each one, so the
        // types are registered only the first time.
        static bool registered = false;
        if (!registered) {
            engine::RegisterUiComponents(engine::ComponentRegistry::Instance());
            registered = true;
        }
        engine.AddSystem<engine::Input>();
        // Without the variable the content is looked up from the working directory.
        const char* source = std::getenv("HR_SOURCE_DIR");
        engine::Resources::Install(engine, std::string(source ? source : ".") + "/content");
        engine.AddSystem<engine::UiSystem>();
        platform = &engine.AddSystemAs<engine::Platform>(std::make_unique<engine::HeadlessPlatform>());
        Record();
    }

    // Adds one handler per event. The lines for loads carry the unit and those for failures the
    // error code; the rest are bare names, and banner lines start with "banner" so that they
    // cannot be mistaken for rewarded ones.
    void Record() {
        auto& sdk = AdMediationSdk::Sdk();
        sdk.initialized.Add([this] { events.push_back("initialized"); });
        auto& rewarded = AdMediationSdk::Rewarded();
        rewarded.loaded.Add([this](const std::string& unit, const AdInfo&) { events.push_back("loaded " + unit); });
        rewarded.loadFailed.Add([this](const std::string&, const AdErrorInfo& error) {
            events.push_back("loadFailed " + std::string(ToString(error.code)));
        });
        rewarded.displayFailed.Add([this](const std::string&, const AdErrorInfo& error, const AdInfo&) {
            events.push_back("displayFailed " + std::string(ToString(error.code)));
        });
        rewarded.displayed.Add([this](const std::string&, const AdInfo&) { events.push_back("displayed"); });
        rewarded.hidden.Add([this](const std::string&, const AdInfo&) { events.push_back("hidden"); });
        rewarded.rewardReceived.Add(
            [this](const std::string&, const AdReward&, const AdInfo&) { events.push_back("reward"); });
        rewarded.revenuePaid.Add([this](const std::string&, const AdInfo&) { events.push_back("revenue"); });
        auto& banner = AdMediationSdk::Banner();
        banner.loaded.Add(
            [this](const std::string& unit, const AdInfo&) { events.push_back("banner loaded " + unit); });
        banner.loadFailed.Add([this](const std::string&, const AdErrorInfo& error) {
            events.push_back("banner loadFailed " + std::string(ToString(error.code)));
        });
        banner.revenuePaid.Add([this](const std::string&, const AdInfo&) { events.push_back("banner revenue"); });
    }

    void Seconds(double seconds) {
        // Rounds to the nearest whole frame: 0.1 s is 6 frames, and 0.05 s comes to 3.5 before the
        // cast and so to 3 frames.
        const int frames = static_cast<int>(seconds * 60.0 + 0.5);
        for (int i = 0; i < frames; ++i) engine.RunFrame(1.0 / 60.0);
    }
    // Leaves a ready ad and an empty event list. The waits cannot be merged, because a load asked
    // for before the SDK has started is ignored.
    void StartWithAd() {
        AdMediationSdk::SetSdkKey("key");
        AdMediationSdk::InitializeSdk();
        Seconds(AdMediationSdk::kInitSeconds + 0.05);
        AdMediationSdk::LoadRewardedAd(kUnit);
        Seconds(AdMediationSdk::kLoadSeconds + 0.05);
        ASSERT_TRUE(AdMediationSdk::IsRewardedAdReady(kUnit));
        events.clear();
    }
    // Gives nullptr when the view does not exist, which the tests use to see that an ad is gone.
    // Inactive objects are found too, such as the hidden close button.
    engine::Object* View(const std::string& name) { return engine.scene().Find("AdMediationSdk/" + name); }
};

TEST_F(AdMediationSdkTest, StartsOnlyWithAKeyAndReportsOnALaterFrame) {
    // Without a key the call has no effect, not even a late one, so the start has to be asked for
    // again once the key is set.
    AdMediationSdk::InitializeSdk();
    Seconds(1);
    EXPECT_FALSE(AdMediationSdk::IsInitialized());
    EXPECT_TRUE(events.empty());

    AdMediationSdk::SetSdkKey("key");
    AdMediationSdk::InitializeSdk();
    EXPECT_TRUE(events.empty()) << "never inside the call";
    Seconds(AdMediationSdk::kInitSeconds + 0.05);
    EXPECT_TRUE(AdMediationSdk::IsInitialized());
    EXPECT_EQ(events, std::vector<std::string>{"initialized"});
    engine::Object* root = engine.scene().Find("AdMediationSdk");
    ASSERT_NE(root, nullptr);
    // The SDK's root has to outlive scene changes.
    EXPECT_TRUE(root->survivesSceneLoad());
    EXPECT_GT(root->GetComponent<engine::Canvas>()->sortingOrder, 100) << "above the loading panel";
}

TEST_F(AdMediationSdkTest, ALoadFillsAfterItsDelayUnlessThereIsNoFillOrNoNetwork) {
    struct Case {
        const char* unit;
        bool fill;
        bool network;
        const char* event;
    };
    // Comes before the start on purpose. Had the request been kept for later, its event would turn
    // up during the second that follows.
    AdMediationSdk::LoadRewardedAd("unit-early");
    AdMediationSdk::SetSdkKey("key");
    AdMediationSdk::InitializeSdk();
    Seconds(1);
    EXPECT_TRUE(std::find(events.begin(), events.end(), "loaded unit-early") == events.end())
        << "a load before the start is ignored";
    // Each case uses its own unit, so an ad loaded in an earlier case cannot make a later one look
    // ready.
    for (const Case& c :
         {Case{"unit-a", true, true, "loaded unit-a"}, Case{"unit-b", true, false, "loadFailed NoNetwork"},
          Case{"unit-c", false, true, "loadFailed NoFill"}}) {
        SCOPED_TRACE(c.event);
        AdMediationSdk::SetRewardedFill(c.fill);
        platform->device().SetNetworkReachable(c.network);
        events.clear();
        AdMediationSdk::LoadRewardedAd(c.unit);
        // Stops 0.1 s before the load is due, and the 0.2 s below end 0.1 s after it, so the event
        // must fall in between.
        Seconds(AdMediationSdk::kLoadSeconds - 0.1);
        EXPECT_TRUE(events.empty());
        EXPECT_FALSE(AdMediationSdk::IsRewardedAdReady(c.unit));
        Seconds(0.2);
        EXPECT_EQ(events, std::vector<std::string>{c.event});
        EXPECT_EQ(AdMediationSdk::IsRewardedAdReady(c.unit), c.fill && c.network);
    }
}

TEST_F(AdMediationSdkTest, EachOutcomePlaysOutWithTheRewardBeforeTheHide) {
    struct Case {
        Outcome outcome;
        std::vector<std::string> events;
        bool shown;
    };
    // Revenue follows the display even when the ad is closed without a reward. A failure raises a
    // single event and opens no view, while Silent opens a view and raises nothing at all.
    const std::vector<Case> cases = {
        {Outcome::Reward, {"displayed", "revenue", "reward", "hidden"}, true},
        {Outcome::Close, {"displayed", "revenue", "hidden"}, true},
        {Outcome::Fail, {"displayFailed DisplayFailed"}, false},
        {Outcome::Silent, {}, true},
    };
    StartWithAd();
    for (const Case& c : cases) {
        SCOPED_TRACE(ToString(c.outcome));
        // The previous show used up the ad and no load is called here; setting the fill and
        // running three frames provides the next one. The clear below then drops whatever that
        // raised.
        AdMediationSdk::SetRewardedFill(true);
        Seconds(0.05);
        events.clear();
        AdMediationSdk::SetNextOutcome(c.outcome);
        AdMediationSdk::ShowRewardedAd(kUnit);
        // A chosen outcome holds for one show, after which the SDK is back to Player, where the ad
        // waits for someone to close it.
        EXPECT_EQ(AdMediationSdk::NextOutcome(), Outcome::Player) << "one show only";
        EXPECT_FALSE(AdMediationSdk::IsRewardedAdReady(kUnit)) << "the ad is used up";
        EXPECT_EQ(View("RewardedAd") != nullptr, c.shown);
        // Long enough for the countdown and the scripted close together, so the slowest case has
        // finished as well.
        Seconds(FullScreenAd::kCountdownSeconds + FullScreenAd::kScriptedCloseSeconds + 0.2);
        EXPECT_EQ(events, c.events);
        EXPECT_EQ(View("RewardedAd"), nullptr) << "the view is gone";
    }
}

TEST_F(AdMediationSdkTest, APlayerClosesTheAdWithItsButtonOrEarlyWithTheBackKey) {
    StartWithAd();
    AdMediationSdk::ShowRewardedAd(kUnit);
    // Half a second before the countdown ends; the 0.6 s below go 0.1 s past its end.
    Seconds(FullScreenAd::kCountdownSeconds - 0.5);
    engine::Object* close = View("RewardedAd/CloseBtn");
    ASSERT_NE(close, nullptr);
    EXPECT_FALSE(close->activeSelf()) << "no close button during the countdown";
    Seconds(0.6);
    EXPECT_TRUE(close->activeSelf());
    Seconds(30);
    // The reward is given at the end of the countdown and does not depend on the ad being closed.
    EXPECT_EQ(events, (std::vector<std::string>{"displayed", "revenue", "reward"})) << "it waits for the player";
    close->GetComponent<engine::Button>()->Click();
    Seconds(0.1);
    EXPECT_EQ(events.back(), "hidden");
    EXPECT_EQ(View("RewardedAd"), nullptr);

    AdMediationSdk::SetRewardedFill(true);
    Seconds(0.05);
    events.clear();
    AdMediationSdk::ShowRewardedAd(kUnit);
    Seconds(1);
    FullScreenAd* ad = View("RewardedAd")->GetComponent<FullScreenAd>();
    EXPECT_TRUE(ad->HandleBack());
    // A full countdown after the back key shows that the reward does not arrive late either.
    Seconds(FullScreenAd::kCountdownSeconds);
    EXPECT_EQ(events, (std::vector<std::string>{"displayed", "revenue", "hidden"})) << "closed early: no reward";
}

TEST_F(AdMediationSdkTest, NothingShowsWithoutAReadyAdOrWhileAnAdIsOnScreen) {
    AdMediationSdk::SetSdkKey("key");
    AdMediationSdk::InitializeSdk();
    Seconds(1);
    events.clear();
    // The SDK is started but nothing was loaded, so the show fails with an event instead of being
    // silently dropped.
    AdMediationSdk::ShowRewardedAd(kUnit);
    Seconds(0.1);
    EXPECT_EQ(events, std::vector<std::string>{"displayFailed NotReady"});
    AdMediationSdk::LoadRewardedAd(kUnit);
    Seconds(1);
    AdMediationSdk::ShowRewardedAd(kUnit);
    // Provides another ad while the first is on screen. Otherwise the second show could fail for
    // want of an ad, and not because one is already showing.
    AdMediationSdk::SetRewardedFill(true);
    Seconds(0.1);
    // Drops the events of the first show, so that only the refused one is compared.
    events.clear();
    AdMediationSdk::ShowRewardedAd(kUnit);
    Seconds(0.1);
    EXPECT_EQ(events, std::vector<std::string>{"displayFailed AlreadyShowing"});
}

TEST_F(AdMediationSdkTest, ABannerIsOneStripAtTheBottomThatFillsAfterItsDelay) {
    // The SDK is not started in this test: unlike a rewarded load, a banner is created and filled
    // without it.
    AdMediationSdk::CreateBanner("unit-banner", AdViewPosition::BottomCenter);
    AdMediationSdk::CreateBanner("unit-banner", AdViewPosition::BottomCenter);
    AdMediationSdk::SetBannerBackgroundColor("unit-banner", engine::Color::Black());
    engine::Object* banner = View("Banner");
    ASSERT_NE(banner, nullptr);
    EXPECT_EQ(engine.scene().Find("AdMediationSdk")->childCount(), 1u) << "creating it again changes nothing";
    EXPECT_FALSE(banner->activeSelf()) << "hidden until shown";
    const auto* rect = banner->GetComponent<engine::RectTransform>();
    // Anchor and pivot share the point (0.5, 0), which puts the middle of the strip's lower edge
    // on the bottom centre of its parent.
    EXPECT_EQ(rect->anchorMin, glm::vec2(0.5f, 0.0f));
    EXPECT_EQ(rect->pivot, glm::vec2(0.5f, 0.0f));
    EXPECT_EQ(banner->Find("Background")->GetComponent<engine::Image>()->color, engine::Color::Black());
    AdMediationSdk::ShowBanner("unit-banner");
    EXPECT_TRUE(banner->activeSelf());
    EXPECT_FALSE(banner->Find("Creative")->activeSelf()) << "nothing to show before it has loaded";
    // The load delay runs while the banner is already shown, so the creative has to appear without
    // another ShowBanner.
    Seconds(AdMediationSdk::kLoadSeconds + 0.1);
    EXPECT_TRUE(banner->Find("Creative")->activeSelf());
    // Hiding and showing again keeps the same fill and so must not pay a second time.
    AdMediationSdk::HideBanner("unit-banner");
    AdMediationSdk::ShowBanner("unit-banner");
    Seconds(0.1);
    EXPECT_EQ(events, (std::vector<std::string>{"banner loaded unit-banner", "banner revenue"}))
        << "paid once per fill";

    AdMediationSdk::DestroyBanner("unit-banner");
    // The network is cut before the banner is created again, so the new load is the one that
    // fails.
    platform->device().SetNetworkReachable(false);
    AdMediationSdk::CreateBanner("unit-banner", AdViewPosition::BottomCenter);
    Seconds(AdMediationSdk::kLoadSeconds + 0.1);
    EXPECT_EQ(events.back(), "banner loadFailed NoNetwork");
}

}  // namespace
