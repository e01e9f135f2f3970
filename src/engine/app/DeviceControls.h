#pragma once
#include <cstdint>

namespace engine {

// What tests and automation scripts change about the device (headless only).
class DeviceControls {
public:
    virtual ~DeviceControls() = default;
    virtual void SetNetworkReachable(bool reachable) = 0;
    // The wall clock stays within a hundred years of the machine's either way.
    static constexpr int64_t kMaxWallClockShiftMillis = 36525LL * 24 * 3600 * 1000;

    // Moves the wall clock the game reads by this much (adds to earlier shifts; may be negative).
    // False, and no change, when the total shift would pass kMaxWallClockShiftMillis.
    [[nodiscard]] virtual bool ShiftWallClock(int64_t milliseconds) = 0;
    // The device's number format: '.' or ',' before the fraction.
    virtual void SetDecimalSeparator(char separator) = 0;
};

}  // namespace engine
