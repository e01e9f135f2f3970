#include <gtest/gtest.h>

#include "frame/MonoTimer.h"

namespace {

constexpr double kFrame = 1.0 / 60.0;

struct TimerTest : ::testing::Test {
    engine::Engine engine;
    void Frames(int n) {
        for (int i = 0; i < n; ++i) engine.RunFrame(kFrame);
    }
};

TEST_F(TimerTest, StartCountsDownToExactlyZeroThenCompletesOneFrameLater) {
    Frames(1);
    engine::Object* owner = engine.scene().CreateObject("Owner");
    std::vector<float> values;
    std::vector<long long> updateFrames;
    long long completedAt = -1;
    MonoTimer* t = MonoTimer::Start(
        1.0f,
        [&](float v) {
            values.push_back(v);
            updateFrames.push_back(engine::Time::frameCount());
        },
        [&] { completedAt = engine::Time::frameCount(); }, owner);
    ASSERT_NE(t, nullptr);
    EXPECT_EQ(values.size(), 1u) << "the first step runs inside the call";
    Frames(70);
    ASSERT_GE(values.size(), 60u);
    ASSERT_LE(values.size(), 61u);
    EXPECT_NEAR(values.front(), 59.0f / 60.0f, 1e-4f);
    EXPECT_EQ(values.back(), 0.0f);
    EXPECT_GT(values[values.size() - 2], 0.0f) << "only the last update reports 0";
    EXPECT_EQ(completedAt, updateFrames.back() + 1);
    EXPECT_EQ(owner->GetComponent<MonoTimer>(), nullptr) << "the timer is gone, the owner stays";
    EXPECT_TRUE(owner->handle());
}

TEST_F(TimerTest, StartWithoutUpdateStillCompletes) {
    Frames(1);
    bool done = false;
    MonoTimer::Start(0.5f, nullptr, [&] { done = true; });
    // The step inside the call already counts this frame: 0.5 s is used up 29 frames later.
    Frames(28);
    EXPECT_FALSE(done);
    Frames(3);
    EXPECT_TRUE(done);
    EXPECT_EQ(engine.scene().Find("MonoTimer"), nullptr) << "its own object went with it";
}

TEST_F(TimerTest, LoopPeriodsRoundUpToWholeFrames) {
    Frames(1);
    std::vector<long long> ticks;
    bool completed = false;
    // 0.1 s at 60 fps is 6 frames; 0.11 s rounds up to 7 frames per period (overshoot dropped).
    MonoTimer::Loop(
        0.11f, [&] { ticks.push_back(engine::Time::frameCount()); }, [&] { completed = true; });
    Frames(30);
    ASSERT_GE(ticks.size(), 3u);
    for (size_t i = 1; i < ticks.size(); ++i) EXPECT_EQ(ticks[i] - ticks[i - 1], 7) << "period " << i;
    EXPECT_FALSE(completed);
}

// A period that is a whole number of frames ends on its last frame (the frame of the call is 0):
// float frame times leave remainders of a few millionths of a second that must not cost a frame.
TEST(TimerPeriods, WholeFramePeriodsEndOnTheirLastFrame) {
    struct Case {
        double fps;
        float time;
        long long frames;
    };
    const std::vector<Case> cases = {{60, 1.0f, 60}, {60, 0.05f, 3}, {60, 0.5f, 30},   {60, 10.0f, 600},
                                     {30, 1.0f, 30}, {50, 0.1f, 5},  {144, 1.0f, 144}, {60, 1.001f, 61}};
    for (const Case& c : cases) {
        engine::Engine engine;
        engine.RunFrame(1.0 / c.fps);
        const long long call = engine::Time::frameCount();
        long long completedAt = -1;
        std::vector<long long> ticks;
        MonoTimer::Start(c.time, nullptr, [&] { completedAt = engine::Time::frameCount(); });
        MonoTimer::Loop(
            c.time, [&] { ticks.push_back(engine::Time::frameCount()); }, nullptr);
        for (long long i = 0; i < 3 * c.frames + 1; ++i) engine.RunFrame(1.0 / c.fps);
        const std::string label = std::to_string(c.time) + " s at " + std::to_string(c.fps) + " fps";
        EXPECT_EQ(completedAt - call, c.frames) << label;
        EXPECT_EQ(ticks.size(), 3u) << label;
        for (size_t k = 0; k < ticks.size(); ++k) EXPECT_EQ(ticks[k] - call, (k + 1) * c.frames - 1) << label;
    }
}

// Desktop frames vary: the countdown ends on the frame whose time uses it up, to within rounding.
TEST(TimerPeriods, UnevenFramesEndWhereTheirSumReachesTheTime) {
    engine::Engine engine;
    const float pattern[] = {0.01f, 0.02f, 0.03f};
    engine.RunFrame(pattern[2]);
    const long long call = engine::Time::frameCount();
    long long completedAt = -1, tickAt = -1;
    MonoTimer::Start(0.6f, nullptr, [&] { completedAt = engine::Time::frameCount(); });
    MonoTimer::Loop(
        0.6f, [&] { tickAt = tickAt < 0 ? engine::Time::frameCount() : tickAt; }, nullptr);
    for (int i = 0; i < 40; ++i) engine.RunFrame(pattern[i % 3]);
    // The call counts 0.03 s; then 9 rounds of 0.06 s and 0.01 + 0.02 use up the rest on frame 29.
    EXPECT_EQ(tickAt - call, 29);
    EXPECT_EQ(completedAt - call, 30);
}

TEST_F(TimerTest, OwnerDeactivationDropsTimerSilently) {
    Frames(1);
    engine::Object* owner = engine.scene().CreateObject("Owner");
    int updates = 0;
    bool done = false;
    MonoTimer::Start(
        1.0f, [&](float) { ++updates; }, [&] { done = true; }, owner);
    Frames(5);
    owner->SetActive(false);
    const int before = updates;
    owner->SetActive(true);
    Frames(100);
    EXPECT_EQ(updates, before);
    EXPECT_FALSE(done);
    EXPECT_EQ(owner->GetComponent<MonoTimer>(), nullptr);
}

TEST_F(TimerTest, ErrorInUpdateEndsTimerThroughCompletion) {
    Frames(1);
    int calls = 0;
    bool done = false;
    MonoTimer::FrameLoop(
        [&] {
            if (++calls == 3) throw std::runtime_error("bad step");
        },
        [&] { done = true; });
    Frames(10);
    EXPECT_EQ(calls, 3);
    EXPECT_TRUE(done);
    EXPECT_TRUE(engine::Log::Contains("MonoTimer update failed: bad step"));
}

TEST_F(TimerTest, DestroyRemovesOwnObjectOrOnlyTheTimer) {
    Frames(1);
    MonoTimer* global = MonoTimer::Loop(1.0f, nullptr, nullptr);
    engine::Handle<engine::Object> globalObject = global->gameObject().handle();
    global->Destroy();
    EXPECT_FALSE(globalObject);
    engine::Object* owner = engine.scene().CreateObject("Owner");
    MonoTimer* owned = MonoTimer::Loop(1.0f, nullptr, nullptr, owner);
    owned->Destroy();
    EXPECT_TRUE(owner->handle());
    EXPECT_EQ(owner->GetComponent<MonoTimer>(), nullptr);
}

}  // namespace
