#include <functional>
#include <string>
#include <vector>

#include "FrameFixture.h"
#include "ScriptedPlatform.h"
#include "engine/core/Log.h"
#include "engine/ui/UiSystem.h"
#include "frame/Init.h"
#include "frame/NoNetWarningUI.h"
#include "frame/StartupHooks.h"
#include "frame/UIRoot.h"
#include "frame/User.h"

namespace {

// The start scene with stand-in hooks that record what the startup routine calls; the check hands
// its callback to the test.
struct InitTest : FrameFixture {
    ScriptedPlatform* platform = nullptr;
    engine::UiSystem* ui = nullptr;
    std::vector<std::string> calls;
    std::vector<std::function<void(bool)>> checks;

    void SetUp() override {
        FrameFixture::SetUp();
        platform = &engine.AddSystemAs<engine::Platform>(std::make_unique<ScriptedPlatform>());
        ui = &engine.AddSystem<engine::UiSystem>();
        StartupHooks& hooks = *StartupHooks::Current();
        hooks.services = {[this] { calls.emplace_back("GameplayAnalytics"); },
                          [this] { calls.emplace_back("AttributionAnalytics"); },
                          [this] { calls.emplace_back("SocialSdkBootstrap"); }};
        hooks.check = [this](std::function<void(bool)> done) {
            calls.emplace_back("check");
            checks.push_back(std::move(done));
        };
        hooks.createGame = [this](int level) { calls.emplace_back("level " + std::to_string(level)); };
        engine::Log::ClearMemory();
    }

    // Loads the start scene and runs until the startup routine has called the check.
    void StartUntilCheck() {
        ASSERT_TRUE(engine.scene().LoadScene("Init"));
        Frames(40);
        ASSERT_EQ(checks.size(), 1u);
    }
    size_t NoticeCount() const {
        size_t count = 0;
        engine::Object& root = UIRoot::Instance()->gameObject();
        for (size_t i = 0; i < root.childCount(); ++i) {
            if (root.child(i)->GetComponent<NoNetWarningUI>()) ++count;
        }
        return count;
    }
    size_t Count(const std::string& call) const {
        return static_cast<size_t>(std::count(calls.begin(), calls.end(), call));
    }
};

TEST_F(InitTest, ServicesThenHalfASecondThenTheCheckWhoseAnswerCreatesTheSavedLevel) {
    storage->store().Set(User::SaveKey(), R"({"startMoney":1,"money":0,"level":3})");
    ASSERT_TRUE(engine.scene().LoadScene("Init"));
    Frames(1);
    EXPECT_EQ(calls, (std::vector<std::string>{"GameplayAnalytics", "AttributionAnalytics", "SocialSdkBootstrap"}));
    Frames(26);  // 0.43 s
    EXPECT_TRUE(checks.empty());
    EXPECT_TRUE(UIRoot::Instance()->Splash->gameObject().activeSelf());
    EXPECT_FALSE(engine::Log::Contains("开始进入游戏"));
    const std::weak_ptr<const engine::Picture> splash = UIRoot::Instance()->Splash->sprite;
    ASSERT_FALSE(splash.expired());

    Frames(6);  // 0.53 s
    ASSERT_EQ(checks.size(), 1u);
    EXPECT_TRUE(engine::Log::Contains("开始进入游戏"));
    EXPECT_FALSE(UIRoot::Instance()->Splash->gameObject().activeSelf());
    EXPECT_TRUE(splash.expired()) << "the hidden splash's picture goes, and its texture with it";
    EXPECT_EQ(Count("level 3"), 0u) << "the level waits for the check";

    checks[0](true);
    EXPECT_EQ(calls.back(), "level 3");
    EXPECT_TRUE(engine::Log::Contains("Google aaid : "));
    EXPECT_NE(Init::Existing()->noNetWarningTimer(), nullptr);
    EXPECT_EQ(NoticeCount(), 0u) << "the network is there";
}

TEST_F(InitTest, WithoutNetworkOneNoticeIsShownAndTheWatchShowsAndHidesThatSamePanel) {
    platform->device_.reachable = false;
    StartUntilCheck();
    checks[0](false);
    EXPECT_EQ(Count("level 1"), 1u) << "a failed check still creates the level";
    ASSERT_EQ(NoticeCount(), 1u);
    NoNetWarningUI* notice = UIRoot::Instance()->FindUI<NoNetWarningUI>();
    EXPECT_TRUE(notice->gameObject().activeSelf());

    notice->Hide();
    Frames(62);  // the first watch step
    EXPECT_EQ(NoticeCount(), 1u) << "found again, not loaded a second time";
    EXPECT_TRUE(notice->gameObject().activeSelf());

    platform->device_.reachable = true;
    Frames(62);
    EXPECT_EQ(UIRoot::Instance()->FindUI<NoNetWarningUI>(), notice) << "hidden, not destroyed";
    EXPECT_FALSE(notice->gameObject().activeSelf());

    platform->device_.reachable = false;
    Frames(62);
    EXPECT_EQ(NoticeCount(), 1u);
    EXPECT_TRUE(notice->gameObject().activeSelf());
}

TEST_F(InitTest, AfterAReloadTheSurvivingInitStartsAgainAndTheReloadedOneRemovesItself) {
    StartUntilCheck();
    checks[0](true);
    Init* first = Init::Existing();
    engine::Handle<MonoTimer> oldWatch = first->noNetWarningTimer()->handleAs<MonoTimer>();
    calls.clear();

    ASSERT_TRUE(engine.scene().LoadScene("Init"));
    EXPECT_EQ(Init::Existing(), first);
    size_t inits = 0;
    for (size_t i = 0; i < engine.scene().rootCount(); ++i)
        inits += engine.scene().root(i)->GetComponents<Init>().size();
    EXPECT_EQ(inits, 1u) << "the reloaded scene's Init removed itself";
    EXPECT_FALSE(oldWatch) << "the old watch went with the old scene";
    Frames(40);
    EXPECT_TRUE(calls.empty()) << "nothing starts by itself after a reload";

    first->BeginStartup();
    Frames(40);
    EXPECT_EQ(calls,
              (std::vector<std::string>{"GameplayAnalytics", "AttributionAnalytics", "SocialSdkBootstrap", "check"}));
    EXPECT_FALSE(UIRoot::Instance()->Splash->gameObject().activeSelf()) << "the new root's splash";
    checks[0](false);
    EXPECT_EQ(Count("level 1"), 0u) << "the first run's check cannot finish the second";
    checks[1](false);
    EXPECT_EQ(Count("level 1"), 1u);
    ASSERT_NE(first->noNetWarningTimer(), nullptr);
    EXPECT_TRUE(first->noNetWarningTimer()->isActiveAndEnabled());
}

TEST_F(InitTest, TheRedLabelIsDrawnOnlyInATestBuild) {
    struct Case {
        const char* name;
        bool sceneFlag;
        std::function<bool()> rule;
        bool drawn;
    };
    const Case cases[] = {
        {"release build", false, nullptr, false},
        {"the scene's flag", true, nullptr, true},
        {"the registered rule says test", false, [] { return true; }, true},
    };
    ASSERT_TRUE(engine.scene().LoadScene("Init"));
    for (const Case& c : cases) {
        Init::Existing()->test = c.sceneFlag;
        StartupHooks::Current()->testBuild = c.rule;
        Frames(1);
        if (!c.drawn) {
            EXPECT_TRUE(ui->guiLabels().empty()) << c.name;
            continue;
        }
        ASSERT_EQ(ui->guiLabels().size(), 1u) << c.name;
        const engine::GuiLabel& label = ui->guiLabels()[0];
        EXPECT_EQ(label.text, "test version");
        EXPECT_EQ(label.rect, (engine::UiRect{0, 0, 100, 100}));
        EXPECT_EQ(label.color, engine::Color::Red());
        EXPECT_EQ(label.fontSize, 25);
    }
}

}  // namespace
