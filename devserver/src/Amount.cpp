/*
 * Converts between decimal text and whole 1e-8 units in integers only, so no amount is rounded.
 * Parsing gathers the digits on both sides of the point into one string, keeps the point and the
 * exponent as a power of ten, and builds the integer last. Text with no exact value in units is
 * refused rather than cut. Formatting goes the other way by splitting off the fraction with a
 * division.
 */
#include "Amount.h"

#include <cstdlib>

namespace devserver {

namespace {

constexpr std::int64_t kMaxWhole = 10000000000;  // 10^10

bool isDigit(char c) { return c >= '0' && c <= '9'; }

}  // namespace

std::optional<std::int64_t> parseAmount(std::string_view text) {
    std::string digits;
    std::size_t i = 0;
    int pointShift = 0;  // digits after the decimal point
    while (i < text.size() && isDigit(text[i])) {
        digits.push_back(text[i++]);
    }
    const bool hadWhole = !digits.empty();
    if (i < text.size() && text[i] == '.') {
        ++i;
        const std::size_t start = i;
        while (i < text.size() && isDigit(text[i])) {
            digits.push_back(text[i++]);
            ++pointShift;
        }
        if (!hadWhole && i == start) {
            return std::nullopt;
        }
    }
    if (digits.empty()) {
        return std::nullopt;
    }
    int exponent = 0;
    if (i < text.size() && (text[i] == 'e' || text[i] == 'E')) {
        ++i;
        bool negative = false;
        if (i < text.size() && (text[i] == '+' || text[i] == '-')) {
            negative = text[i++] == '-';
        }
        const std::size_t start = i;
        // Three digits at most keep the exponent within 999 either way; a fourth stays unread and
        // makes the end-of-text check refuse the input.
        while (i < text.size() && isDigit(text[i]) && i - start < 3) {
            exponent = exponent * 10 + (text[i++] - '0');
        }
        if (i == start) {
            return std::nullopt;
        }
        exponent = negative ? -exponent : exponent;
    }
    if (i != text.size()) {
        return std::nullopt;
    }
    // value = digits * 10^(exponent - pointShift); units = value * 10^8
    int scale = exponent - pointShift + 8;
    // Leading zeros would count against the 18-digit limit. One digit stays, so zero is still a
    // number.
    while (digits.size() > 1 && digits.front() == '0') {
        digits.erase(digits.begin());
    }
    // A negative scale means more than 8 decimals, which is accepted only while the surplus digits
    // are zeros: "0.000000010" leaves "10" with scale -1, then "1" with scale 0, which is one
    // unit.
    while (scale < 0) {
        if (digits.back() != '0') {
            return std::nullopt;
        }
        digits.pop_back();
        ++scale;
        if (digits.empty()) {
            return 0;
        }
    }
    // 18 digits always fit an int64, so nothing below can overflow.
    if (digits.size() + static_cast<std::size_t>(scale) > 18) {
        return std::nullopt;
    }
    std::int64_t units = 0;
    for (char c : digits) {
        units = units * 10 + (c - '0');
    }
    for (int k = 0; k < scale; ++k) {
        units *= 10;
    }
    if (units > kMaxWhole * kUnitsPerWhole) {
        return std::nullopt;
    }
    return units;
}

std::string formatAmount(std::int64_t units) {
    const bool negative = units < 0;
    // Negating as unsigned also covers INT64_MIN, which has no positive int64 counterpart.
    const std::uint64_t magnitude =
        negative ? 0 - static_cast<std::uint64_t>(units) : static_cast<std::uint64_t>(units);
    std::string text = std::to_string(magnitude / kUnitsPerWhole);
    std::string fraction = std::to_string(magnitude % kUnitsPerWhole);
    // Puts back the zeros to_string leaves out: 100000005 has the remainder 5, padded to 00000005,
    // and reads 1.00000005.
    fraction.insert(0, 8 - fraction.size(), '0');
    while (!fraction.empty() && fraction.back() == '0') {
        fraction.pop_back();
    }
    if (!fraction.empty()) {
        text += "." + fraction;
    }
    return negative ? "-" + text : text;
}

}  // namespace devserver
