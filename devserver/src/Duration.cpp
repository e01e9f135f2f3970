#include "Duration.h"

#include <charconv>

namespace devserver {

std::optional<std::int64_t> parseDurationMs(const std::string& text) {
    std::size_t i = 0;
    bool negative = false;
    if (i < text.size() && (text[i] == '+' || text[i] == '-')) {
        negative = text[i++] == '-';
    }
    std::int64_t value = 0;
    const auto result = std::from_chars(text.data() + i, text.data() + text.size(), value);
    if (result.ec != std::errc() || value > 100LL * 365 * 24 * 3600 * 1000) {
        return std::nullopt;
    }
    const std::string unit(result.ptr, text.data() + text.size());
    std::int64_t scale = 0;
    if (unit == "ms") scale = 1;
    else if (unit == "s") scale = 1000;
    else if (unit == "m") scale = 60 * 1000;
    else if (unit == "h") scale = 3600 * 1000;
    else if (unit == "d") scale = 24 * 3600 * 1000;
    else return std::nullopt;
    if (value > 100LL * 365 * 24 * 3600 * 1000 / scale) {
        return std::nullopt;
    }
    return (negative ? -value : value) * scale;
}

}  // namespace devserver
