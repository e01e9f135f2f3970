/*
 * Drives a FramePacer with a clock moved by hand, so caps and stalls are tested without real
 * waiting. A frame is NextFrameSeconds, then work simulated by advancing the clock, then
 * WaitForCap.
 */
#include <gtest/gtest.h>

#include "platform/sdl/FramePacer.h"

using namespace platform::sdl;
using namespace std::chrono_literals;

namespace {

// Sleeping advances the same time the pacer reads. Both callbacks capture this, so the clock must
// outlive its pacer and must not be moved.
struct FakeClock {
    FramePacer::Clock::time_point now{};
    std::vector<FramePacer::Clock::duration> sleeps;
    FramePacer Pacer(double fps) {
        return FramePacer(
            fps, [this] { return now; },
            [this](FramePacer::Clock::duration d) {
                sleeps.push_back(d);
                now += d;
            });
    }
};

}  // namespace

TEST(FramePacer, CapHoldsFastFramesAndMeasuresSlowOnes) {
    FakeClock clock;
    FramePacer pacer = clock.Pacer(50.0);  // 20 ms frames
    EXPECT_DOUBLE_EQ(pacer.NextFrameSeconds(), 0.02);
    clock.now += 5ms;  // a fast frame waits out the rest of its 20 ms
    pacer.WaitForCap();
    ASSERT_EQ(clock.sleeps.size(), 1u);
    EXPECT_EQ(clock.sleeps[0], 15ms);
    // The 5 ms of work and the 15 ms of sleep add up to the full 20 ms.
    EXPECT_NEAR(pacer.NextFrameSeconds(), 0.02, 1e-9);
    clock.now += 35ms;  // a slow frame does not wait and counts in full
    pacer.WaitForCap();
    EXPECT_EQ(clock.sleeps.size(), 1u);
    EXPECT_NEAR(pacer.NextFrameSeconds(), 0.035, 1e-9);
}

TEST(FramePacer, StallBecomesABoundedStep) {
    FakeClock clock;
    FramePacer pacer = clock.Pacer(0.0);  // uncapped
    // Sets the starting point from which the 3 s are measured.
    pacer.NextFrameSeconds();
    clock.now += 3s;
    EXPECT_DOUBLE_EQ(pacer.NextFrameSeconds(), FramePacer::kMaxFrameSeconds);
    pacer.WaitForCap();
    EXPECT_TRUE(clock.sleeps.empty());
}
