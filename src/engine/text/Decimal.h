#pragma once
#include <compare>
#include <cstdint>
#include <optional>
#include <string>
#include <string_view>

namespace engine {

// An exact decimal amount: a signed mantissa and a count of decimals (value = mantissa / 10^scale).
// Money is held this way so that what the server sends is shown and sent back digit for digit; a
// single-precision number keeps only about seven significant digits.
//
// Range: at most kMaxIntegerDigits digits before the point and kMaxScale after it. Texts outside it
// do not parse; arithmetic whose result leaves the mantissa's range gives none.
class Decimal {
public:
    static constexpr int kMaxScale = 18;
    static constexpr int kMaxIntegerDigits = 18;

    constexpr Decimal() = default;
    static Decimal FromInteger(int64_t value) { return Decimal(value, 0); }

    // A server text: optional sign, digits with an optional "." fraction, optional exponent
    // ("12", "-3.25", ".5", "1.5E+07", "1E-05"). No spaces, no grouping.
    [[nodiscard]] static std::optional<Decimal> Parse(std::string_view text);
    // A typed amount: digits with at most one `separator` and an optional leading minus; no
    // exponent, no grouping ("12,5" with ',').
    [[nodiscard]] static std::optional<Decimal> ParseTyped(std::string_view text, char separator);

    // The digits as held, trailing zeros of the fraction included ("20.50" stays "20.50").
    [[nodiscard]] std::string ToString(char separator = '.') const;
    // The general format: trailing zeros of the fraction dropped, never an exponent ("12.5", "0").
    [[nodiscard]] std::string ToGeneral(char separator = '.') const;
    // Exactly `decimals` decimals (0 to kMaxScale), rounded half away from zero ("0.50000000").
    [[nodiscard]] std::string ToFixed(int decimals, char separator = '.') const;

    // Rounded to `decimals` decimals, half away from zero (a finer value only gains zeros).
    [[nodiscard]] Decimal Rounded(int decimals) const;
    // The whole part, cut toward zero (1234.9 -> 1234, -1.5 -> -1).
    [[nodiscard]] Decimal Truncated() const;
    // This value divided by 10^power (power >= 0), exact while the decimals stay within kMaxScale,
    // rounded half away from zero beyond.
    [[nodiscard]] Decimal DividedByPowerOfTen(int power) const;

    [[nodiscard]] static std::optional<Decimal> Add(const Decimal& a, const Decimal& b);
    [[nodiscard]] static std::optional<Decimal> Subtract(const Decimal& a, const Decimal& b);
    // The exact product, rounded half away from zero to kMaxScale decimals when it has more.
    [[nodiscard]] static std::optional<Decimal> Multiply(const Decimal& a, const Decimal& b);
    // a / b rounded half away from zero to `significant` significant digits, never cutting into the
    // whole part (1 / 0.0003 -> 3333.333 for 7; 1 / 0.0001 -> 10000). None when b is zero.
    [[nodiscard]] static std::optional<Decimal> Divide(const Decimal& a, const Decimal& b, int significant);

    [[nodiscard]] bool IsZero() const { return mantissa_ == 0; }
    [[nodiscard]] bool IsNegative() const { return mantissa_ < 0; }
    [[nodiscard]] int scale() const { return scale_; }

    friend bool operator==(const Decimal& a, const Decimal& b) { return Compare(a, b) == 0; }
    friend std::strong_ordering operator<=>(const Decimal& a, const Decimal& b) { return Compare(a, b) <=> 0; }

private:
    using Int = __int128;

    constexpr Decimal(Int mantissa, int scale) : mantissa_(mantissa), scale_(scale) {}
    [[nodiscard]] static std::optional<Decimal> ParseWith(std::string_view text, char separator, bool exponent);
    // -1, 0 or 1.
    [[nodiscard]] static int Compare(const Decimal& a, const Decimal& b);
    // Both mantissas at the larger scale; false when one would overflow.
    [[nodiscard]] static bool Aligned(const Decimal& a, const Decimal& b, Int& ma, Int& mb, int& scale);
    // Whether |mantissa| keeps within the range the type promises.
    [[nodiscard]] static bool InRange(Int mantissa, int scale);

    Int mantissa_ = 0;
    int scale_ = 0;
};

}  // namespace engine
