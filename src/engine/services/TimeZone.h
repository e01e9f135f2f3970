#pragma once
#include <string>

namespace engine {

// The device's time zone as the server wants it.
class TimeZone {
public:
    // The standard offset from UTC in minutes, daylight saving not included, from the TZ rules.
    static int StandardOffsetMinutes();
    // "+08:00", "-05:00", "+05:30", "+00:00".
    static std::string FormatOffset(int minutes);
};

}  // namespace engine
