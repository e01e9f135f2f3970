#pragma once
#include <chrono>
#include <functional>

namespace platform::sdl {

// Measures frame lengths on a steady clock and holds frames to an fps cap (vsync may pace them
// further). Frame lengths are bounded so a stall (a dragged window, a debugger) does not become
// one huge game step.
class FramePacer {
public:
    using Clock = std::chrono::steady_clock;
    using Sleep = std::function<void(Clock::duration)>;
    using Now = std::function<Clock::time_point()>;

    explicit FramePacer(double fpsCap, Now now = Clock::now, Sleep sleep = DefaultSleep);

    // Seconds since the previous call (the first frame lasts one capped frame), at most kMaxFrameSeconds.
    double NextFrameSeconds();
    // After presenting: waits out the rest of the capped frame.
    void WaitForCap();

    static constexpr double kMaxFrameSeconds = 0.1;
    static void DefaultSleep(Clock::duration d);

private:
    double minFrameSeconds_ = 0.0;
    Now now_;
    Sleep sleep_;
    Clock::time_point frameStart_{};
    bool started_ = false;
};

}  // namespace platform::sdl
