/*
 * Turns text into signed milliseconds by reading a sign, then digits, and requiring the rest to be
 * exactly one known unit, with a scale of 0 standing for an unknown one.
 */
#include "Duration.h"

namespace devserver {

namespace {

std::int64_t unitScale(std::string_view unit) {
    if (unit == "ms") return 1;
    if (unit == "s") return 1000;
    if (unit == "m") return 60 * 1000;
    if (unit == "h") return 3600 * 1000;
    if (unit == "d") return 24 * 3600 * 1000;
    return 0;
}

}  // namespace

std::optional<std::int64_t> parseDurationMs(std::string_view text) {
    std::size_t i = 0;
    bool negative = false;
    if (i < text.size() && (text[i] == '+' || text[i] == '-')) {
        negative = text[i++] == '-';
    }
    const std::size_t digitsStart = i;
    while (i < text.size() && text[i] >= '0' && text[i] <= '9') {
        ++i;
    }
    const std::int64_t scale = unitScale(text.substr(i));
    if (i == digitsStart || scale == 0) {
        return std::nullopt;
    }
    // Checked against the limit digit by digit, so no spelling can overflow on the way.
    const std::int64_t limit = kMaxDurationMs / scale;
    std::int64_t value = 0;
    // For "+25h" the scale is 3600000 and the limit 876000; value goes 2, 25, and the result is
    // 90000000. Leading zeros are harmless, as they leave value at 0.
    for (std::size_t k = digitsStart; k < i; ++k) {
        value = value * 10 + (text[k] - '0');
        if (value > limit) {
            return std::nullopt;
        }
    }
    return (negative ? -value : value) * scale;
}

}  // namespace devserver
