/*
 * Checks the ad placements against the scripted ad SDK by running an engine frame by frame, with
 * no real waiting. A typical test starts the SDK, chooses the next outcome, shows an ad, lets
 * simulated seconds pass, and then compares the collected answers, the event journal and the log.
 * The journal, the log and the component registry are shared by the whole process, while each test
 * gets an engine of its own.
 */
#include <gtest/gtest.h>

#include <cstdlib>
#include <optional>
#include <string>
#include <vector>

#include "ads/AdMediation.h"
#include "ads/BannerAD.h"
#include "ads/InterstitialAD.h"
#include "ads/MrecAD.h"
#include "ads/RewardedVideoAD.h"
#include "engine/content/ComponentRegistry.h"
#include "engine/content/Resources.h"
#include "engine/core/Engine.h"
#include "engine/core/Input.h"
#include "engine/core/Log.h"
#include "engine/services/Storage.h"
#include "engine/ui/RegisterUiComponents.h"
#include "engine/ui/UiSystem.h"
#include "frame/Project.h"
#include "frame/RegisterFrameComponents.h"
#include "frame/User.h"
#include "platform/headless/HeadlessPlatform.h"
#include "sdk/AdMediationSdk.h"
#include "sdk/EventJournal.h"
#include "sdk/FullScreenAd.h"

namespace {

using Outcome = AdMediationSdk::Outcome;

// The game's content, storage in memory, and the ads started the way the startup starts them.
struct AdPlacementTest : ::testing::Test {
    engine::Engine engine;
    // One entry per callback call, so comparing the whole vector checks both the value and that
    // the answer came exactly once.
    std::vector<std::optional<bool>> answers;

    void SetUp() override {
        // The registry outlives the fixture, so the types are registered by the first test only.
        static bool registered = false;
        if (!registered) {
            engine::RegisterUiComponents(engine::ComponentRegistry::Instance());
            RegisterFrameComponents(engine::ComponentRegistry::Instance());
            registered = true;
        }
        engine.AddSystem<engine::Input>();
        // The content folder is looked up under this variable, or under the working directory when
        // it is unset.
        const char* source = std::getenv("HR_SOURCE_DIR");
        engine::Resources::Install(engine, std::string(source ? source : ".") + "/content");
        engine.AddSystem<engine::UiSystem>();
        // In-memory storage starts empty, so saved progress cannot leak between tests; those that
        // set no level expect placement 1.
        engine.AddSystem<engine::Storage>(engine::KeyValueStore::InMemory(), nullptr);
        engine.AddSystemAs<engine::Platform>(std::make_unique<engine::HeadlessPlatform>());
        // Lines left by an earlier test would otherwise be counted here.
        EventJournal::Shared().Clear();
        engine::Log::ClearMemory();
    }

    void Seconds(double seconds) {
        // Adding 0.5 rounds to the nearest frame: 0.1 s is 6.5 before the cut and runs 6 frames. A
        // plain cast could lose a frame to floating-point error.
        const int frames = static_cast<int>(seconds * 60.0 + 0.5);
        for (int i = 0; i < frames; ++i) engine.RunFrame(1.0 / 60.0);
    }
    // AdMediation's first frame, the SDK's start and the first rewarded load.
    void Start() {
        AdMediation::Instance();
        Seconds(AdMediationSdk::kInitSeconds + AdMediationSdk::kLoadSeconds + 0.1);
        // A fatal assertion inside a helper ends only the helper; the calling test would carry on.
        ASSERT_TRUE(AdMediationSdk::IsRewardedAdReady(Unit()));
    }
    static std::string Unit() { return Project::Instance().AdMediationSettings.RewardedAdUnitId; }
    // Compares whole lines, so a search for "Mediation 1" does not count "Mediation 12".
    static size_t Count(const std::string& line) {
        size_t n = 0;
        for (const auto& event : EventJournal::Shared().Events()) n += event.line == line ? 1 : 0;
        return n;
    }
    // Captures the fixture, and appends instead of overwriting so that a second call would show.
    std::function<void(bool)> Answer() {
        return [this](bool value) { answers.push_back(value); };
    }
    RewardedVideoAD& rewarded() { return *RewardedVideoAD::Instance(); }
};

TEST_F(AdPlacementTest, StartupInitialisesThePlacementsOnceTheSdkIsReady) {
    User::Instance()->Data().level = 12;
    AdMediation::Instance();
    EXPECT_EQ(BannerAD::Existing(), nullptr);
    // Three frames past the SDK's start: enough for the placements to exist and the load to be
    // requested. The loaded event is checked after the further wait below.
    Seconds(AdMediationSdk::kInitSeconds + 0.05);
    EXPECT_TRUE(engine::Log::Contains("AdMediation: the ad SDK is ready"));
    EXPECT_NE(BannerAD::Existing(), nullptr);
    EXPECT_NE(MrecAD::Existing(), nullptr);
    EXPECT_EQ(Count("ad Request RewardedVideo Mediation 12"), 1u) << "the placement is the saved level";
    Seconds(AdMediationSdk::kLoadSeconds + 0.05);
    EXPECT_TRUE(AdMediationSdk::IsRewardedAdReady(Unit()));
    EXPECT_EQ(Count("ad Loaded RewardedVideo Mediation 12"), 1u);
    EXPECT_TRUE(engine::Log::Contains("激励视频加载成功：hipporun-rewarded"));
}

TEST_F(AdPlacementTest, WithNoAdReadyTheAnswerIsNoBeforeShowReturnsAndALoadIsRequested) {
    rewarded().Show(Answer());
    // No frame has run yet, so the answer must have come from within Show.
    EXPECT_EQ(answers, std::vector<std::optional<bool>>{false}) << "before the SDK is even ready";
    Start();
    // Refusing fill after a finished load also takes the ready ad away, which puts the next Show
    // back in the no-ad case.
    AdMediationSdk::SetRewardedFill(false);
    EventJournal::Shared().Clear();
    rewarded().Show({});
    EXPECT_TRUE(engine::Log::Contains("激励视频还未准备就绪"));
    EXPECT_EQ(Count("ad Request RewardedVideo Mediation 1"), 1u) << "an empty callback: nothing but the load";
    EXPECT_EQ(Count("ad Show RewardedVideo Mediation 1"), 0u);
    EXPECT_FALSE(rewarded().pending());
}

TEST_F(AdPlacementTest, EachViewAnswersItsCallerOnce) {
    struct Case {
        Outcome outcome;
        bool answer;
        size_t loads;  // requested after the show
    };
    Start();
    // The turns share one SDK and one placement. A reward is expected to request two loads, a
    // plain close one and a failed show none, each counted from the Show of that turn.
    for (const Case& c :
         {Case{Outcome::Reward, true, 2}, Case{Outcome::Close, false, 1}, Case{Outcome::Fail, false, 0}}) {
        SCOPED_TRACE(ToString(c.outcome));
        // Makes an ad available again without waiting for a full load, so each turn starts ready
        // whatever the previous one left behind.
        AdMediationSdk::SetRewardedFill(true);
        Seconds(0.05);
        answers.clear();
        // Cleared after the wait, so requests from the previous turn are not counted.
        EventJournal::Shared().Clear();
        AdMediationSdk::SetNextOutcome(c.outcome);
        rewarded().Show(Answer());
        EXPECT_TRUE(answers.empty()) << "the answer comes later";
        EXPECT_TRUE(rewarded().pending());
        EXPECT_EQ(Count("ad Show RewardedVideo Mediation 1"), 1u);
        // Covers the countdown and the scripted closing, plus 12 frames of margin.
        Seconds(FullScreenAd::kCountdownSeconds + FullScreenAd::kScriptedCloseSeconds + 0.2);
        EXPECT_EQ(answers, std::vector<std::optional<bool>>{c.answer});
        EXPECT_FALSE(rewarded().pending());
        EXPECT_EQ(Count("ad Request RewardedVideo Mediation 1"), c.loads);
        EXPECT_EQ(Count("ad RewardReceived RewardedVideo Mediation 1"), c.answer ? 1u : 0u);
        EXPECT_EQ(Count("ad FailedShow RewardedVideo Mediation 1"), c.outcome == Outcome::Fail ? 1u : 0u);
        // Revenue belongs to the ad being displayed, not to the reward, so an ad closed early
        // reports it too.
        EXPECT_EQ(EventJournal::Shared().Contains("revenue mediation_sdk"), c.outcome != Outcome::Fail);
    }
}

TEST_F(AdPlacementTest, ClearStateDropsTheOutcomeButNotItsLoadOrEvent) {
    Start();
    AdMediationSdk::SetNextOutcome(Outcome::Reward);
    rewarded().Show(Answer());
    // Called while the ad is still on screen: the caller is forgotten, but the placement's own
    // handling continues, with the same two loads as in the reward case above.
    rewarded().ClearState();
    EventJournal::Shared().Clear();
    Seconds(FullScreenAd::kCountdownSeconds + FullScreenAd::kScriptedCloseSeconds + 0.2);
    EXPECT_TRUE(answers.empty());
    EXPECT_EQ(Count("ad RewardReceived RewardedVideo Mediation 1"), 1u);
    EXPECT_EQ(Count("ad Request RewardedVideo Mediation 1"), 2u);
}

TEST_F(AdPlacementTest, ASecondShowReplacesThePendingCallback) {
    Start();
    std::vector<std::optional<bool>> first;
    // A silent outcome reports nothing back, which keeps the first callback pending until the
    // second Show replaces it.
    AdMediationSdk::SetNextOutcome(Outcome::Silent);
    rewarded().Show([&first](bool value) { first.push_back(value); });
    AdMediationSdk::SetRewardedFill(true);
    Seconds(0.1);
    rewarded().Show(Answer());
    // Runs 1200 frames, so a late answer to the replaced callback would have time to appear.
    Seconds(20);
    EXPECT_TRUE(first.empty());
    EXPECT_EQ(answers, std::vector<std::optional<bool>>{false}) << "the SDK refused the second ad";
}

TEST_F(AdPlacementTest, AFailedLoadAnswersThePendingCallerAndSendsTheErrorEvent) {
    User::Instance()->Data().level = 7;
    Start();
    AdMediationSdk::SetNextOutcome(Outcome::Silent);
    rewarded().Show(Answer());
    AdMediationSdk::SetRewardedFill(false);
    EventJournal::Shared().Clear();
    // Asks the SDK directly, bypassing the placement, so the request count of zero below can only
    // be broken by a retry after the failure.
    AdMediationSdk::LoadRewardedAd(Unit());
    Seconds(AdMediationSdk::kLoadSeconds + 0.1);
    EXPECT_EQ(answers, std::vector<std::optional<bool>>{false});
    EXPECT_TRUE(EventJournal::Shared().Contains("error Error load_RewardedVideoAD_Failed_tarvo\uFF1A7:No fill"));
    EXPECT_TRUE(engine::Log::Contains("激励视频加载失败 hipporun-rewarded : No fill"));
    EXPECT_EQ(Count("ad Request RewardedVideo Mediation 7"), 0u) << "no new load after a failed one";
}

// Start is not called: the answer has to come without the SDK, the same way on repeated shows, and
// an empty callback must be accepted.
TEST_F(AdPlacementTest, TheAdBreakSaysYesAtOnceAndSendsNothing) {
    for (int i = 0; i < 2; ++i) {
        answers.clear();
        InterstitialAD::Instance()->Show(Answer());
        EXPECT_EQ(answers, std::vector<std::optional<bool>>{true});
    }
    InterstitialAD::Instance()->Show({});
    EXPECT_TRUE(EventJournal::Shared().Events().empty());
}

TEST_F(AdPlacementTest, TheBannerIsCreatedAndShownAtEveryShow) {
    Start();
    EventJournal::Shared().Clear();
    for (int i = 0; i < 3; ++i) BannerAD::Instance()->Show();
    // Counted before any further frame runs, so the three events come from the Show calls
    // themselves and not from a finished load.
    EXPECT_EQ(Count("ad Show Banner Mediation 1"), 3u);
    Seconds(AdMediationSdk::kLoadSeconds + 0.1);
    EXPECT_TRUE(engine::Log::Contains("Banner 加载成功"));
    EXPECT_TRUE(engine::Log::Contains("Banner ad revenue paid"));
    engine::Object* banner = engine.scene().Find("AdMediationSdk/Banner");
    // Has to be fatal, as the next line dereferences the pointer.
    ASSERT_NE(banner, nullptr);
    EXPECT_TRUE(banner->activeInHierarchy());
    EXPECT_EQ(engine.scene().Find("AdMediationSdk/MRec"), nullptr) << "initialised, never shown";
}

}  // namespace
