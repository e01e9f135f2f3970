/*
 * Keeps the device state of a windowless run in plain fields, which setters change and the service
 * calls read back. The wall clock differs: each reading adds the accumulated shift to the system
 * clock.
 */
#pragma once
#include <cstdint>
#include <optional>
#include <string>
#include <vector>

#include "engine/app/DeviceControls.h"
#include "engine/core/Platform.h"

namespace engine {

// Device facts set by tests and scripts: reachable, UTC, no region until told otherwise. The wall
// clock is the machine's plus the offset applied so far.
class HeadlessDevice : public DeviceServices, public DeviceControls {
public:
    [[nodiscard]] bool IsNetworkReachable() override { return reachable_; }
    int64_t WallClockMillis() override;
    int StandardOffsetMinutes() override { return offsetMinutes_; }
    [[nodiscard]] std::optional<std::string> Region() override { return region_; }
    // Only noted, in call order, so a test can compare the durations through vibrations().
    void Vibrate(int64_t milliseconds) override { vibrations_.push_back(milliseconds); }
    [[nodiscard]] char DecimalSeparator() override { return decimalSeparator_; }

    void SetNetworkReachable(bool reachable) override { reachable_ = reachable; }
    // Shifts add up: 1000 and then 500 give 1500. When the step or the new total passes the limit,
    // it returns false and the earlier shift stays.
    [[nodiscard]] bool ShiftWallClock(int64_t milliseconds) override;
    void SetDecimalSeparator(char separator) override { decimalSeparator_ = separator; }

    // Independent of the clock: WallClockMillis() does not include this offset.
    void SetStandardOffsetMinutes(int minutes) { offsetMinutes_ = minutes; }
    void SetRegion(std::optional<std::string> region) { region_ = std::move(region); }
    int64_t clockShiftMillis() const { return clockShiftMillis_; }
    const std::vector<int64_t>& vibrations() const { return vibrations_; }

private:
    bool reachable_ = true;
    int64_t clockShiftMillis_ = 0;
    int offsetMinutes_ = 0;
    char decimalSeparator_ = '.';
    std::optional<std::string> region_;
    std::vector<int64_t> vibrations_;
};

}  // namespace engine
