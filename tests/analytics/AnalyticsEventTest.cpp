/*
 * Calls the analytics front ends and compares what they record in the shared EventJournal with
 * whole expected lines. The journal, the log memory and the SDK classes are static state, so the
 * fixture clears them first and a test reads back what it caused itself. Calls go in through
 * GameplayAnalytics, NFTLog or AttributionSdk and come out as journal events, and one test follows
 * them further into the journal's file. Two more tests look at start-up, where the platform kind,
 * the tracking answer and the first engine frame matter.
 */
#include <gtest/gtest.h>

#include <fstream>

#include "analytics/AttributionAnalytics.h"
#include "analytics/GameplayAnalytics.h"
#include "analytics/Logs.h"
#include "analytics/NFTLog.h"
#include "analytics/SocialSdkBootstrap.h"
#include "engine/content/Resources.h"
#include "engine/core/Log.h"
#include "platform/headless/HeadlessPlatform.h"
#include "sdk/AttributionSdk.h"
#include "sdk/EventJournal.h"
#include "sdk/SocialSdk.h"

namespace {

class AnalyticsTest : public ::testing::Test {
protected:
    // All of this outlives a test object, so without the resets a line or a started SDK from an
    // earlier test in the same process would count in the next one.
    void SetUp() override {
        EventJournal::Shared().Clear();
        engine::Log::ClearMemory();
        ProductAnalyticsSdk::Reset();
        AttributionSdk::Reset();
        SocialSdk::Reset();
    }
    // Takes the line of each event in journal order, so one vector comparison checks text, order
    // and number together: an extra event fails as surely as a missing one.
    std::vector<std::string> Lines() const {
        std::vector<std::string> lines;
        for (const auto& event : EventJournal::Shared().Events()) lines.push_back(event.line);
        return lines;
    }
};

TEST_F(AnalyticsTest, LevelProgressionForms) {
    GameplayAnalytics::LogLevelStart(7);
    GameplayAnalytics::LogLevelFinish(7, GameplayAnalytics::AdState::AdOk);
    GameplayAnalytics::LogLevelFinish(3, GameplayAnalytics::AdState::AdNo);
    GameplayAnalytics::LogLevelFinish(4, GameplayAnalytics::AdState::None);
    // A start sends the level as the score under the path 1/2. A finish puts the ad state and the
    // level into the path and sends a score of 1, so level 7 with AdOk gives 1/AdOk/7.
    EXPECT_EQ(Lines(), (std::vector<std::string>{
                           "progression Start 1/2 score=7", "progression Complete 1/AdOk/7 score=1",
                           "progression Complete 1/AdNo/3 score=1", "progression Complete 1/None/4 score=1"}));
}

TEST_F(AnalyticsTest, AdAndErrorEventsWithTheirDebugLines) {
    GameplayAnalytics::LogAd("Mediation", "3", AdEventType::RewardedVideo, AdEventAction::Request);
    GameplayAnalytics::LogAnalyticsError("load failed", ErrorSeverity::Error);
    EXPECT_EQ(Lines(), (std::vector<std::string>{"ad Request RewardedVideo Mediation 3", "error Error load failed"}));
    // The debug text differs from the journal line: the action comes last, and the double spaces
    // are part of what is matched.
    EXPECT_TRUE(engine::Log::Contains("Mediation  3 RewardedVideo  Request"));
    EXPECT_TRUE(engine::Log::Contains("load failed Error"));
}

TEST_F(AnalyticsTest, NamedEventsAreSentExactly) {
    NFTLog::Instance().Log(Logs::Main_HeadIcon_click);
    NFTLog::Instance().LogLogin();
    NFTLog::Instance().LogEnterBindEmail();
    NFTLog::Instance().LogMissionComplete(7);
    EXPECT_EQ(Lines(), (std::vector<std::string>{"custom NFT:Main_HeadIcon_click", "custom NFT:Login",
                                                 "custom NFT:Enter_BindEmail", "custom NFT:Mission_Complete:7"}));
}

TEST_F(AnalyticsTest, EventsAreAppendedToTheJournalFile) {
    // mkdtemp writes the folder's real name over the six X in place, so this has to be a writable
    // array and not a pointer to a literal.
    char pattern[] = "/tmp/hr-analytics-XXXXXX";
    const std::filesystem::path dir = ::mkdtemp(pattern);
    ASSERT_TRUE(EventJournal::Shared().SetDataDir(dir));
    // The text already starts with NFT: and comes out with it once, so Log adds no prefix to a
    // string.
    NFTLog::Instance().Log("NFT:Click_Join");
    GameplayAnalytics::LogLevelStart(2);
    // The shared journal outlives this test, so it is taken off the folder before the folder is
    // read and removed.
    EventJournal::Shared().SetDataDir({});
    std::ifstream in(dir / EventJournal::kFileName);
    std::string first, second, third;
    std::getline(in, first);
    std::getline(in, second);
    // A third read must fail: two events make exactly two lines.
    EXPECT_FALSE(std::getline(in, third));
    // The match begins at the sdk field, which leaves what stands before it in the line open,
    // while the closing brace pins event as the last field.
    EXPECT_NE(first.find(R"("sdk":"product","event":"custom NFT:Click_Join"})"), std::string::npos) << first;
    EXPECT_NE(second.find(R"("event":"progression Start 1/2 score=2"})"), std::string::npos) << second;
    std::filesystem::remove_all(dir);
}

TEST_F(AnalyticsTest, ProductSdkStartsAtOnceExceptOnIosAfterTheTrackingAnswer) {
    // All four pairs of platform and answer must end up initialized, so neither a refusal nor an
    // undetermined answer keeps the SDK off. The reset in each pass matters, as IsInitialized
    // could otherwise still be true from the pass before.
    for (const auto kind : {engine::PlatformKind::Other, engine::PlatformKind::IOS}) {
        for (const auto answer :
             {ProductAnalyticsSdk::TrackingAnswer::Denied, ProductAnalyticsSdk::TrackingAnswer::NotDetermined}) {
            ProductAnalyticsSdk::Reset();
            engine::Engine engine;
            engine.AddSystemAs<engine::Platform>(std::make_unique<engine::HeadlessPlatform>()).SetKind(kind);
            ProductAnalyticsSdk::SetTrackingAnswer(answer);
            GameplayAnalytics::Instance();
            EXPECT_TRUE(ProductAnalyticsSdk::IsInitialized());
        }
    }
    // The answer is static too, so the loop's last value, NotDetermined, is not left behind for
    // later tests.
    ProductAnalyticsSdk::SetTrackingAnswer(ProductAnalyticsSdk::TrackingAnswer::Authorized);
}

TEST_F(AnalyticsTest, AttributionStartsOnItsFirstFrameWithTheProjectToken) {
    engine::Engine engine;
    // Without HR_SOURCE_DIR the content folder is looked for below the current folder, which fits
    // only a run from the project's root.
    const char* source = std::getenv("HR_SOURCE_DIR");
    engine::Resources::Install(engine, std::filesystem::path(source ? source : ".") / "content");
    AttributionAnalytics::Instance();
    SocialSdkBootstrap::Instance();
    EXPECT_TRUE(SocialSdk::IsInitialized()) << "the social SDK starts at creation";
    // Creating the object must not start attribution, and this can be seen only before the frame
    // below is run.
    EXPECT_FALSE(AttributionSdk::IsStarted());
    engine.RunFrame(1.0 / 60.0);
    // This has to be an ASSERT, because the next line dereferences the config of the started SDK.
    ASSERT_TRUE(AttributionSdk::IsStarted());
    const AttributionConfig& config = *AttributionSdk::StartedConfig();
    EXPECT_EQ(config.appToken, "hipporun-attribution");
    EXPECT_EQ(config.environment, AttributionConfig::Environment::Production);
    EXPECT_EQ(config.logLevel, AttributionConfig::LogLevel::Verbose);
    EXPECT_TRUE(config.sendInBackground);
    EXPECT_TRUE(engine::Log::Contains("requestTrackingAuthorization CallBack : 3"));
}

TEST_F(AnalyticsTest, RevenueGoesToTheAttributionSdk) {
    AttributionSdk::TrackAdRevenue("mediation", R"({"revenue":0.01})");
    // Stops the test on an empty journal, where the index 0 below would be out of range.
    ASSERT_EQ(EventJournal::Shared().Events().size(), 1u);
    EXPECT_EQ(EventJournal::Shared().Events()[0].sdk, "attribution");
    EXPECT_EQ(EventJournal::Shared().Events()[0].line, R"(revenue mediation {"revenue":0.01})");
}

}  // namespace
