#pragma once
// Durations for `ctl clock`: an optional sign, a whole number and a unit ms, s, m, h or d ("+25h", "-3d").
#include <cstdint>
#include <optional>
#include <string_view>

namespace devserver {

// At most 100 years either way.
constexpr std::int64_t kMaxDurationMs = 100LL * 365 * 24 * 3600 * 1000;

// None for anything else: a second sign, no digits, an unknown unit, or more than 100 years.
std::optional<std::int64_t> parseDurationMs(std::string_view text);

}  // namespace devserver
