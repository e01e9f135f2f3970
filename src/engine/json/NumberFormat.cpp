/*
 * Formats numbers on their decimal digits instead of the binary value. Fixed and General first
 * deal with NaN and infinities, then ToDecimal expands the value and rounds it to the type's digit
 * count. Fixed rounds again to the asked decimals, while General picks positional or scientific
 * form from the rounded exponent. The helpers share Decimal, whose normal form RoundToDigits
 * restores.
 */
#include "engine/json/NumberFormat.h"

#include <charconv>
#include <cmath>
#include <cstdlib>
#include <string_view>

namespace engine {

namespace {

// A float widened to double carries a binary tail, 0.1f being 0.10000000149...; seven digits cut
// it back to 0.1.
constexpr int kFloatDigits = 7;
constexpr int kDoubleDigits = 15;
// Enough digits of the exact binary value to tell a true half from a near one at digit 15.
constexpr int kExactDigits = 60;

// value = 0.d1d2d3... * 10^scale; no leading or trailing zeros; empty digits mean zero.
struct Decimal {
    std::string digits;
    int scale = 0;
    bool negative = false;
};

// Turns digits 1500 into 15 and leaves the scale alone, since the scale counts from the front.
// Zero ends with scale 0 whatever it had before.
void StripTrailingZeros(Decimal& number) {
    while (!number.digits.empty() && number.digits.back() == '0') number.digits.pop_back();
    if (number.digits.empty()) number.scale = 0;
}

// Keeps the first `keep` digits, rounding half away from zero (the sign is kept apart).
void RoundToDigits(Decimal& number, int keep) {
    // A negative count means the value is below a tenth of the last kept place, so it rounds to
    // zero: 0.04 to 0 decimals has scale -1 and keep -1.
    if (keep < 0) {
        number.digits.clear();
    } else if (keep < static_cast<int>(number.digits.size())) {
        const bool up = number.digits[keep] >= '5';
        number.digits.resize(keep);
        if (up) {
            // The carry runs left through the nines. If it passes the front, as when 9996 keeps 3
            // digits, the digits become 1000 and the scale grows by one.
            int i = keep - 1;
            while (i >= 0 && number.digits[i] == '9') number.digits[i--] = '0';
            if (i >= 0) {
                ++number.digits[i];
            } else {
                number.digits.insert(number.digits.begin(), '1');
                ++number.scale;
            }
        }
    }
    StripTrailingZeros(number);
}

// The value rounded to `significant` digits.
Decimal ToDecimal(double value, int significant) {
    Decimal number;
    number.negative = std::signbit(value);
    char buffer[128];
    const auto result =
        std::to_chars(buffer, buffer + sizeof buffer, std::fabs(value), std::chars_format::scientific, kExactDigits);
    const std::string_view text(buffer, result.ptr - buffer);
    const std::size_t e = text.find('e');
    for (char c : text.substr(0, e)) {
        if (c != '.') number.digits += c;
    }
    // to_chars writes no terminator: read the exponent within the text, never past it.
    int exponent = 0;
    const std::string_view exponentText = text.substr(e + 1);
    // from_chars accepts no plus sign, so it is skipped; a minus is left for it to read.
    const char* first = exponentText.data() + (exponentText.starts_with('+') ? 1 : 0);
    std::from_chars(first, exponentText.data() + exponentText.size(), exponent);
    // The text has one digit before the point and Decimal has none, so 1.5e+00 gives digits 15 and
    // scale 1.
    number.scale = exponent + 1;
    if (value == 0.0) number.digits.clear();
    StripTrailingZeros(number);
    RoundToDigits(number, significant);
    return number;
}

// Must run before ToDecimal, which relies on an exponent that to_chars does not write for these
// values.
[[nodiscard]] bool NonFinite(double value, std::string& text) {
    if (std::isnan(value)) {
        text = "NaN";
    } else if (std::isinf(value)) {
        text = value < 0 ? "-Infinity" : "Infinity";
    } else {
        return false;
    }
    return true;
}

char DigitAt(const Decimal& number, int index) {
    return index >= 0 && index < static_cast<int>(number.digits.size()) ? number.digits[index] : '0';
}

std::string Fixed(double value, int significant, int decimals) {
    std::string text;
    if (NonFinite(value, text)) return text;
    if (decimals < 0) decimals = 0;
    Decimal number = ToDecimal(value, significant);
    // The scale counts the digits before the point: 2.675 (digits 2675, scale 1) to 2 decimals
    // keeps 3 digits and gives 2.68.
    RoundToDigits(number, number.scale + decimals);
    // Tested after both roundings, so -0.001 to 2 decimals gives 0.00 without a minus.
    if (number.negative && !number.digits.empty()) text += '-';
    if (number.scale <= 0) {
        text += '0';
    } else {
        for (int i = 0; i < number.scale; ++i) text += DigitAt(number, i);
    }
    if (decimals > 0) {
        text += '.';
        // For 0.05 to 3 decimals the scale is -1, and the indexes -1, 0 and 1 give 050.
        for (int i = 0; i < decimals; ++i) text += DigitAt(number, number.scale + i);
    }
    return text;
}

std::string Scientific(const Decimal& number) {
    // Needs at least one digit; General returns earlier for zero.
    std::string text(1, number.digits[0]);
    if (number.digits.size() > 1) {
        text += '.';
        text.append(number.digits, 1);
    }
    const int exponent = number.scale - 1;
    text += exponent < 0 ? "E-" : "E+";
    const int magnitude = std::abs(exponent);
    if (magnitude < 10) text += '0';
    text += std::to_string(magnitude);
    return text;
}

std::string Positional(const Decimal& number) {
    std::string text;
    const int count = static_cast<int>(number.digits.size());
    if (number.scale <= 0) {
        text = "0.";
        text.append(-number.scale, '0');
        text += number.digits;
        return text;
    }
    for (int i = 0; i < number.scale; ++i) text += DigitAt(number, i);
    if (count > number.scale) {
        text += '.';
        text.append(number.digits, number.scale);
    }
    return text;
}

std::string General(double value, int significant) {
    std::string text;
    if (NonFinite(value, text)) return text;
    const Decimal number = ToDecimal(value, significant);
    if (number.digits.empty()) return "0";
    if (number.negative) text += '-';
    // Taken after rounding: the double 999999999999999.9 becomes digit 1 with exponent 15 and
    // prints as 1E+15.
    const int exponent = number.scale - 1;
    text += (exponent >= significant || exponent < -4) ? Scientific(number) : Positional(number);
    return text;
}

}  // namespace

std::string FormatFixed(float value, int decimals) { return Fixed(value, kFloatDigits, decimals); }
std::string FormatFixed(double value, int decimals) { return Fixed(value, kDoubleDigits, decimals); }
std::string FormatGeneral(float value) { return General(value, kFloatDigits); }
std::string FormatGeneral(double value) { return General(value, kDoubleDigits); }

}  // namespace engine
