/*
 * Measures each frame from the start of the one before and sleeps off what a capped frame has
 * left, both by way of frameStart_, so WaitForCap has nothing to wait for until NextFrameSeconds
 * has run.
 */
#include "platform/sdl/FramePacer.h"

#include <algorithm>
#include <thread>

namespace platform::sdl {

FramePacer::FramePacer(double fpsCap, Now now, Sleep sleep)
    : minFrameSeconds_(fpsCap > 0.0 ? 1.0 / fpsCap : 0.0), now_(std::move(now)), sleep_(std::move(sleep)) {}

void FramePacer::DefaultSleep(Clock::duration d) { std::this_thread::sleep_for(d); }

double FramePacer::NextFrameSeconds() {
    const Clock::time_point now = now_();
    if (!started_) {
        started_ = true;
        frameStart_ = now;
        return minFrameSeconds_ > 0.0 ? minFrameSeconds_ : 1.0 / 60.0;
    }
    const double seconds = std::chrono::duration<double>(now - frameStart_).count();
    frameStart_ = now;
    return std::clamp(seconds, 0.0, kMaxFrameSeconds);
}

void FramePacer::WaitForCap() {
    if (minFrameSeconds_ <= 0.0 || !started_) return;
    // At a cap of 50 the target lies 20 ms after frameStart_: 12 ms of work leaves 8 ms to sleep,
    // 25 ms leaves none.
    const auto target =
        frameStart_ + std::chrono::duration_cast<Clock::duration>(std::chrono::duration<double>(minFrameSeconds_));
    const Clock::time_point now = now_();
    if (now < target) sleep_(target - now);
}

}  // namespace platform::sdl
