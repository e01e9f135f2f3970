/*
 * Answers device queries by forwarding to the engine's service helpers and the system clock,
 * holding no state of its own.
 */
#include "platform/sdl/DesktopDeviceServices.h"

#include <chrono>
#include <fmt/format.h>

#include "engine/core/Log.h"
#include "engine/services/Locale.h"
#include "engine/services/NetworkProbe.h"
#include "engine/services/TimeZone.h"

namespace platform::sdl {

bool DesktopDeviceServices::IsNetworkReachable() { return engine::NetworkProbe::IsReachable(); }

int64_t DesktopDeviceServices::WallClockMillis() {
    using namespace std::chrono;
    // Milliseconds since the Unix epoch, in UTC. The system clock can be set back, so differences
    // between two calls may be negative and do not suit measuring durations.
    return duration_cast<milliseconds>(system_clock::now().time_since_epoch()).count();
}

int DesktopDeviceServices::StandardOffsetMinutes() { return engine::TimeZone::StandardOffsetMinutes(); }

std::optional<std::string> DesktopDeviceServices::Region() { return engine::Locale::Region(); }

char DesktopDeviceServices::DecimalSeparator() { return engine::Locale::DecimalSeparator(); }

void DesktopDeviceServices::Vibrate(int64_t milliseconds) {
    engine::Log::Debug(fmt::format("vibrate {} ms", milliseconds));
}

}  // namespace platform::sdl
