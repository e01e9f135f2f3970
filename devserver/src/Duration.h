#pragma once
// Durations for `ctl clock`: an optional sign, a whole number and a unit ms, s, m, h or d ("+25h", "-3d").
#include <cstdint>
#include <optional>
#include <string>

namespace devserver {

std::optional<std::int64_t> parseDurationMs(const std::string& text);

}  // namespace devserver
