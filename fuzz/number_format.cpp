// Number texts: every value formats to the documented grammar, reads back close to the value, and a
// double text read back formats to itself (format, parse, format round trip).
#include <charconv>
#include <cmath>
#include <cstdint>
#include <cstdio>
#include <cstdlib>
#include <cstring>
#include <optional>
#include <string>
#include <string_view>

#include "engine/json/NumberFormat.h"

namespace {

void Require(bool condition, const char* what, const std::string& text) {
    if (condition) return;
    std::fprintf(stderr, "number_format: %s: \"%s\"\n", what, text.c_str());
    std::abort();
}

[[nodiscard]] bool NonFiniteText(const std::string& text) {
    return text == "NaN" || text == "Infinity" || text == "-Infinity";
}

[[nodiscard]] bool Digits(std::string_view text) {
    if (text.empty()) return false;
    for (char c : text) {
        if (c < '0' || c > '9') return false;
    }
    return true;
}

// -?DIGITS(.DIGITS{decimals})?, with no minus on a text of zeros.
void CheckFixedGrammar(const std::string& text, int decimals) {
    std::string_view rest = text;
    const bool minus = rest.starts_with('-');
    if (minus) rest.remove_prefix(1);
    const std::size_t point = rest.find('.');
    const std::string_view whole = rest.substr(0, point);
    Require(Digits(whole), "fixed: digits before the point", text);
    Require(whole.size() == 1 || whole.front() != '0', "fixed: a leading zero", text);
    if (decimals > 0) {
        Require(point != std::string_view::npos, "fixed: no point", text);
        const std::string_view fraction = rest.substr(point + 1);
        Require(Digits(fraction) && static_cast<int>(fraction.size()) == decimals, "fixed: decimals", text);
    } else {
        Require(point == std::string_view::npos, "fixed: a point without decimals", text);
    }
    if (minus) Require(rest.find_first_not_of("0.") != std::string_view::npos, "fixed: minus zero", text);
}

// Positional (-?D+(.D+)? without trailing fraction zeros) or scientific (-?D(.D+)?E[+-]DD+).
void CheckGeneralGrammar(const std::string& text, int significant) {
    std::string_view rest = text;
    if (rest.starts_with('-')) rest.remove_prefix(1);
    const std::size_t e = rest.find('E');
    const std::string_view mantissa = rest.substr(0, e);
    const std::size_t point = mantissa.find('.');
    const std::string_view whole = mantissa.substr(0, point);
    Require(Digits(whole), "general: digits before the point", text);
    if (point != std::string_view::npos) {
        const std::string_view fraction = mantissa.substr(point + 1);
        Require(Digits(fraction) && fraction.back() != '0', "general: fraction", text);
    }
    int count = 0;
    for (char c : mantissa) count += c >= '0' && c <= '9' ? 1 : 0;
    if (e != std::string_view::npos) {
        Require(whole.size() == 1 && whole != "0", "general: scientific mantissa", text);
        const std::string_view exponent = rest.substr(e + 1);
        Require(exponent.size() >= 3 && (exponent[0] == '+' || exponent[0] == '-') && Digits(exponent.substr(1)),
                "general: exponent", text);
        Require(count <= significant, "general: too many digits", text);
    } else {
        Require(whole.size() == 1 || whole.front() != '0', "general: a leading zero", text);
    }
    Require(text != "-0", "general: minus zero", text);
}

// None when the text lies past the largest double: 15 digits of it round up ("1.79769313486232E+308").
std::optional<double> ReadBack(const std::string& text) {
    std::string plain = text;
    const std::size_t e = plain.find('E');
    if (e != std::string::npos) plain[e] = 'e';
    double value = 0.0;
    const auto [end, ec] = std::from_chars(plain.data(), plain.data() + plain.size(), value);
    Require(end == plain.data() + plain.size(), "text does not read back", text);
    if (ec == std::errc::result_out_of_range) {
        Require(text.size() > 300 || plain.find("e+308") != std::string::npos, "text out of range", text);
        return std::nullopt;
    }
    Require(ec == std::errc(), "text does not read back", text);
    return value;
}

// Fifteen digits are off by up to half a unit of the last (5e-15 of a value near 1), and reading
// the text back adds up to half a binary unit more.
void CheckClose(double value, double read, double relative, const std::string& text) {
    const double scale = std::fabs(value);
    Require(std::fabs(read - value) <= relative * scale || scale < 1e-300, "text far from the value", text);
}

void CheckDouble(double value, int decimals) {
    const std::string general = engine::FormatGeneral(value);
    const std::string fixed = engine::FormatFixed(value, decimals);
    if (!std::isfinite(value)) {
        Require(NonFiniteText(general) && general == fixed, "non-finite text", general);
        return;
    }
    CheckGeneralGrammar(general, 15);
    CheckFixedGrammar(fixed, decimals);
    if (const std::optional<double> read = ReadBack(general)) {
        CheckClose(value, *read, 5.3e-15, general);
        Require(engine::FormatGeneral(*read) == general, "general text does not round trip", general);
    }
    if (const std::optional<double> read = ReadBack(fixed)) {
        Require(engine::FormatFixed(*read, decimals) == fixed, "fixed text does not round trip", fixed);
    }
}

void CheckFloat(float value, int decimals) {
    const std::string general = engine::FormatGeneral(value);
    const std::string fixed = engine::FormatFixed(value, decimals);
    if (!std::isfinite(value)) {
        Require(NonFiniteText(general) && general == fixed, "non-finite text", general);
        return;
    }
    CheckGeneralGrammar(general, 7);
    CheckFixedGrammar(fixed, decimals);
    // Seven digits do not always survive a float, so only closeness is asked of them.
    if (const std::optional<double> read = ReadBack(general)) CheckClose(value, *read, 5.1e-7, general);
}

}  // namespace

// Byte 0: decimals (low 6 bits, 0..63) and whether the rest is a number text (bit 6) or raw bits.
extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
    if (size < 1) return 0;
    const int decimals = data[0] & 0x3F;
    const bool text = (data[0] & 0x40) != 0;
    const std::uint8_t* rest = data + 1;
    const std::size_t restSize = size - 1;
    if (text) {
        const char* first = reinterpret_cast<const char*>(rest);
        double value = 0.0;
        const auto parsed = std::from_chars(first, first + restSize, value);
        if (parsed.ec == std::errc()) CheckDouble(value, decimals);
        float single = 0.0f;
        if (std::from_chars(first, first + restSize, single).ec == std::errc()) CheckFloat(single, decimals);
        return 0;
    }
    if (restSize >= sizeof(double)) {
        double value = 0.0;
        std::memcpy(&value, rest, sizeof value);
        CheckDouble(value, decimals);
    }
    if (restSize >= sizeof(float)) {
        float value = 0.0f;
        std::memcpy(&value, rest, sizeof value);
        CheckFloat(value, decimals);
    }
    return 0;
}
