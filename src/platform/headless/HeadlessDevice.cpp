#include "platform/headless/HeadlessDevice.h"

#include <chrono>

namespace engine {

int64_t HeadlessDevice::WallClockMillis() {
    const auto now = std::chrono::system_clock::now().time_since_epoch();
    return std::chrono::duration_cast<std::chrono::milliseconds>(now).count() + clockShiftMillis_;
}

bool HeadlessDevice::ShiftWallClock(int64_t milliseconds) {
    // Both terms are bounded before they are added, so the sum cannot overflow.
    if (milliseconds > kMaxWallClockShiftMillis || milliseconds < -kMaxWallClockShiftMillis) return false;
    const int64_t total = clockShiftMillis_ + milliseconds;
    if (total > kMaxWallClockShiftMillis || total < -kMaxWallClockShiftMillis) return false;
    clockShiftMillis_ = total;
    return true;
}

}  // namespace engine
