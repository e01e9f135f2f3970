#include "engine/services/TimeZone.h"

#include <fmt/format.h>

#include <algorithm>
#include <cstdlib>
#include <ctime>

namespace engine {

namespace {

long OffsetSecondsAt(int year, int month) {
    std::tm date{};
    date.tm_year = year - 1900;
    date.tm_mon = month;
    date.tm_mday = 1;
    date.tm_hour = 12;
    const std::time_t instant = timegm(&date);
    std::tm local{};
    localtime_r(&instant, &local);
    return local.tm_gmtoff;
}

}  // namespace

// Daylight saving moves clocks forward, so the standard offset is the smaller of mid-winter and
// mid-summer in either hemisphere; this also reads zones modelled with a negative winter saving
// (Europe/Dublin) the way people name them.
int TimeZone::StandardOffsetMinutes() {
    tzset();
    const std::time_t now = std::time(nullptr);
    std::tm today{};
    gmtime_r(&now, &today);
    const int year = today.tm_year + 1900;
    const long seconds = std::min(OffsetSecondsAt(year, 0), OffsetSecondsAt(year, 6));
    return static_cast<int>(seconds / 60);
}

std::string TimeZone::FormatOffset(int minutes) {
    const int magnitude = std::abs(minutes);
    return fmt::format("{}{:02}:{:02}", minutes < 0 ? '-' : '+', magnitude / 60, magnitude % 60);
}

}  // namespace engine
