/*
 * Does exact decimal arithmetic on a 128-bit integer mantissa and a count of decimals. Texts come
 * in through ParseWith, which reduces them to digits and a scale within the limits. Addition and
 * comparison first bring both sides to one scale with Aligned, and the arithmetic reports overflow
 * or a failed InRange as none. Results finer than kMaxScale go through Rounded, which leaves the
 * rounding rule to DivideRounded. Values are not normalised: 2.5 and 2.50 keep their own scales
 * yet compare equal.
 */
#include "engine/text/Decimal.h"

#include <algorithm>

namespace engine {
namespace {

using Int = __int128;

// 10^n for 0 <= n <= 38 (the largest power a signed 128-bit integer holds).
Int Pow10(int n) {
    Int p = 1;
    for (int i = 0; i < n; ++i) p *= 10;
    return p;
}

Int Abs(Int v) { return v < 0 ? -v : v; }

// Zero counts as one digit.
int DigitCount(Int v) {
    v = Abs(v);
    int n = 1;
    while (v >= 10) {
        v /= 10;
        ++n;
    }
    return n;
}

bool IsDigit(char c) { return c >= '0' && c <= '9'; }

// Divides by 10^power, rounding half away from zero.
Int DivideRounded(Int mantissa, int power) {
    if (power <= 0) return mantissa;
    // A 128-bit mantissa stays below 1.8 * 10^38, less than half of 10^39, so the result rounds to
    // zero.
    if (power > 38) return 0;
    const Int p = Pow10(power);
    Int q = mantissa / p;
    const Int r = Abs(mantissa % p);
    // Means 2r >= p, written without the doubling, which could overflow when p is 10^38. For -25
    // and power 1, q is -2 and r is 5, so q becomes -3.
    if (r >= p - r) q += mantissa < 0 ? -1 : 1;
    return q;
}

}  // namespace

std::optional<Decimal> Decimal::Parse(std::string_view text) { return ParseWith(text, '.', true); }

std::optional<Decimal> Decimal::ParseTyped(std::string_view text, char separator) {
    // ParseWith accepts either sign, so the plus is turned away here.
    if (text.starts_with('+')) return std::nullopt;
    return ParseWith(text, separator, false);
}

// Collects the digits without the separator and counts those after it, then lets the exponent move
// the scale. "1.5E+07" gives digits "15", fraction 1 and power 7, hence scale -6, which becomes
// "15000000" at scale 0.
std::optional<Decimal> Decimal::ParseWith(std::string_view text, char separator, bool exponent) {
    size_t i = 0;
    bool negative = false;
    if (i < text.size() && (text[i] == '-' || text[i] == '+')) negative = text[i++] == '-';
    std::string digits;
    int fraction = 0;
    bool point = false;
    for (; i < text.size(); ++i) {
        const char c = text[i];
        if (IsDigit(c)) {
            digits.push_back(c);
            if (point) ++fraction;
        } else if (c == separator && !point) {
            point = true;
        } else {
            // A second separator or a foreign character stops the scan; unless it begins an
            // exponent, the end-of-text test below refuses it.
            break;
        }
    }
    // Refuses "", "-" and "."; both ".5" and "5." pass.
    if (digits.empty()) return std::nullopt;
    int power = 0;
    if (i < text.size() && exponent && (text[i] == 'e' || text[i] == 'E')) {
        ++i;
        bool negativePower = false;
        if (i < text.size() && (text[i] == '-' || text[i] == '+')) negativePower = text[i++] == '-';
        // At most four exponent digits are read, which keeps power within 9999; a fifth stays
        // unread and fails the end-of-text test.
        const size_t start = i;
        while (i < text.size() && IsDigit(text[i]) && i - start < 4) power = power * 10 + (text[i++] - '0');
        if (i == start) return std::nullopt;
        if (negativePower) power = -power;
    }
    if (i != text.size()) return std::nullopt;

    int scale = fraction - power;
    if (scale < 0) {
        // Bounds the padding, so that "1E+9999" is refused before thousands of zeros are appended.
        if (digits.size() + static_cast<size_t>(-scale) > 60) return std::nullopt;
        digits.append(static_cast<size_t>(-scale), '0');
        scale = 0;
    }
    // Zeros past the last decimal the type holds say nothing; any other digit there is too fine.
    while (scale > kMaxScale && !digits.empty() && digits.back() == '0') {
        digits.pop_back();
        --scale;
    }
    if (scale > kMaxScale) return std::nullopt;
    const size_t firstNonZero = std::min(digits.find_first_not_of('0'), digits.size());
    digits.erase(0, firstNonZero);
    // Leading zeros are gone by now, so this can be negative: "0.05" leaves "5" at scale 2, giving
    // -1. With at most 18 whole digits and 18 decimals, the mantissa has no more than 36 digits
    // and fits.
    const int whole = static_cast<int>(digits.size()) - scale;
    if (whole > kMaxIntegerDigits) return std::nullopt;
    Int mantissa = 0;
    for (char c : digits) mantissa = mantissa * 10 + (c - '0');
    return Decimal(negative ? -mantissa : mantissa, scale);
}

// Builds the digits backwards and pads them until one stands before the separator: mantissa -5 at
// scale 2 goes "5", "500", "005", "0.05", "-0.05".
std::string Decimal::ToString(char separator) const {
    std::string digits;
    Int v = Abs(mantissa_);
    do {
        digits.push_back(static_cast<char>('0' + static_cast<int>(v % 10)));
        v /= 10;
    } while (v != 0);
    while (digits.size() < static_cast<size_t>(scale_) + 1) digits.push_back('0');
    std::reverse(digits.begin(), digits.end());
    if (scale_ > 0) digits.insert(digits.end() - scale_, separator);
    if (mantissa_ < 0) digits.insert(digits.begin(), '-');
    return digits;
}

std::string Decimal::ToGeneral(char separator) const {
    Int m = mantissa_;
    int s = scale_;
    // Stops at scale 0, so the zeros of a whole number stay: 1250 at scale 2 becomes 12.5, but
    // 1200 at scale 0 is left alone.
    while (s > 0 && m % 10 == 0) {
        m /= 10;
        --s;
    }
    return Decimal(m, s).ToString(separator);
}

std::string Decimal::ToFixed(int decimals, char separator) const {
    return Rounded(std::clamp(decimals, 0, kMaxScale)).ToString(separator);
}

Decimal Decimal::Rounded(int decimals) const {
    if (decimals >= scale_) return Decimal(mantissa_ * Pow10(decimals - scale_), decimals);
    return Decimal(DivideRounded(mantissa_, scale_ - decimals), decimals);
}

Decimal Decimal::Truncated() const { return Decimal(mantissa_ / Pow10(scale_), 0); }

// Only the scale grows, so no digit is lost until kMaxScale is passed: 1234 with power 2 is 12.34.
// A negative power counts as 0.
Decimal Decimal::DividedByPowerOfTen(int power) const {
    const Decimal shifted(mantissa_, scale_ + std::max(power, 0));
    return shifted.scale_ > kMaxScale ? shifted.Rounded(kMaxScale) : shifted;
}

// The bound grows with the scale: at 2 decimals the mantissa must stay below 10^20. The scale may
// not exceed 20, or Pow10 would overflow.
bool Decimal::InRange(Int mantissa, int scale) { return Abs(mantissa) < Pow10(kMaxIntegerDigits + scale); }

// For 1.5 and 0.25 the common scale is 2 and the mantissas become 150 and 25.
bool Decimal::Aligned(const Decimal& a, const Decimal& b, Int& ma, Int& mb, int& scale) {
    scale = std::max(a.scale_, b.scale_);
    return !__builtin_mul_overflow(a.mantissa_, Pow10(scale - a.scale_), &ma) &&
           !__builtin_mul_overflow(b.mantissa_, Pow10(scale - b.scale_), &mb);
}

int Decimal::Compare(const Decimal& a, const Decimal& b) {
    Int ma = 0;
    Int mb = 0;
    int scale = 0;
    if (!Aligned(a, b, ma, mb, scale)) {
        // Only values outside the range get here; the longer whole part decides.
        const int wa = DigitCount(a.mantissa_) - a.scale_;
        const int wb = DigitCount(b.mantissa_) - b.scale_;
        if (a.IsNegative() != b.IsNegative()) return a.IsNegative() ? -1 : 1;
        const int longer = wa == wb ? 0 : (wa > wb ? 1 : -1);
        return a.IsNegative() ? -longer : longer;
    }
    return ma < mb ? -1 : (ma > mb ? 1 : 0);
}

std::optional<Decimal> Decimal::Add(const Decimal& a, const Decimal& b) {
    Int ma = 0;
    Int mb = 0;
    int scale = 0;
    Int sum = 0;
    if (!Aligned(a, b, ma, mb, scale) || __builtin_add_overflow(ma, mb, &sum) || !InRange(sum, scale)) {
        return std::nullopt;
    }
    // The larger scale is kept: 1.50 + 0.5 gives 2.00.
    return Decimal(sum, scale);
}

std::optional<Decimal> Decimal::Subtract(const Decimal& a, const Decimal& b) {
    return Add(a, Decimal(-b.mantissa_, b.scale_));
}

std::optional<Decimal> Decimal::Multiply(const Decimal& a, const Decimal& b) {
    Int product = 0;
    if (__builtin_mul_overflow(a.mantissa_, b.mantissa_, &product)) return std::nullopt;
    Decimal result(product, a.scale_ + b.scale_);
    // Rounding comes before the range test because a product can have 36 decimals, and InRange
    // would then ask Pow10 for 10^54.
    if (result.scale_ > kMaxScale) result = result.Rounded(kMaxScale);
    if (!InRange(result.mantissa_, result.scale_)) return std::nullopt;
    return result;
}

// Works on absolute values and sets the sign last. For 1 / 0.0003, n is 1, d is 3 and shift is 4,
// so 23 places are worked out, giving 23 threes at scale 19. That is 4 whole digits, and 7
// significant digits leave 3 decimals: 3333.333.
std::optional<Decimal> Decimal::Divide(const Decimal& a, const Decimal& b, int significant) {
    if (b.IsZero()) return std::nullopt;
    // Long division of |a| by |b| to one decimal past the finest the type holds, so that rounding
    // the cut-off quotient rounds the true one.
    const Int n = Abs(a.mantissa_);
    const Int d = Abs(b.mantissa_);
    const int shift = b.scale_ - a.scale_;
    // The mantissas ignore the scales, so the difference between them is made up by working out
    // more or fewer places.
    const int places = kMaxScale + 1 + shift;  // decimals of n / d to work out
    Int quotient = n / d;
    Int rest = n % d;
    for (int k = 0; k < places; ++k) {
        rest *= 10;
        if (__builtin_mul_overflow(quotient, Int(10), &quotient) ||
            __builtin_add_overflow(quotient, rest / d, &quotient)) {
            return std::nullopt;
        }
        rest %= d;
    }
    const int scale = kMaxScale + 1;
    int decimals = kMaxScale;
    if (quotient != 0) {
        const int whole = DigitCount(quotient) - scale;
        // Below one, whole is zero or negative and adds decimals for the leading zeros: 0.00123
        // has whole -2, so 7 significant digits need 9 decimals.
        decimals = whole > 0 ? std::max(0, significant - whole) : significant - whole;
    }
    Decimal result(quotient, scale);
    result = result.Rounded(std::clamp(decimals, 0, kMaxScale));
    if (!InRange(result.mantissa_, result.scale_)) return std::nullopt;
    if (a.IsNegative() != b.IsNegative()) result.mantissa_ = -result.mantissa_;
    return result;
}

}  // namespace engine
