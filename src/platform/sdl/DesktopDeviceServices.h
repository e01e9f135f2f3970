#pragma once
#include "engine/core/Platform.h"

namespace platform::sdl {

// Device facts read from Linux: network routes, the TZ rules, the POSIX locale, the system clock.
class DesktopDeviceServices : public engine::DeviceServices {
public:
    [[nodiscard]] bool IsNetworkReachable() override;
    int64_t WallClockMillis() override;
    int StandardOffsetMinutes() override;
    [[nodiscard]] std::optional<std::string> Region() override;
    [[nodiscard]] char DecimalSeparator() override;
    // A desktop has no vibration motor; the request is only logged.
    void Vibrate(int64_t milliseconds) override;
};

}  // namespace platform::sdl
