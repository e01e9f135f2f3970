/*
 * Pins down an exact decimal type mostly by parsing a text, applying an operation and comparing
 * the text that comes out. ToString keeps the held decimals, ToGeneral drops trailing zeros, and
 * ToFixed rounds or pads to a given count. Parsing and arithmetic return an optional, where none
 * stands for a refused text, an overflow or a division by zero. Some cases set the type beside the
 * float formats to show where they agree and where a float has already lost digits.
 */
#include <gtest/gtest.h>

#include <optional>
#include <string>

#include "engine/json/NumberFormat.h"
#include "engine/text/Decimal.h"

namespace engine {
namespace {

// A text that does not parse is reported as a failure, and the default value lets the test run on.
Decimal D(const char* text) {
    const std::optional<Decimal> value = Decimal::Parse(text);
    EXPECT_TRUE(value) << text;
    return value.value_or(Decimal());
}

// Server texts: what parses, and how it reads back as held and in the general format.
struct ParseCase {
    const char* text;
    const char* held;  // nullptr: does not parse
    const char* general;
};
// The edges lie at 18 digits: 18 whole digits or 18 decimals parse, while a 19th whole digit or a
// nonzero 19th decimal is refused. A sign on zero and leading zeros are dropped, and an exponent
// is worked in, so 1.5E+07 is held as 15000000.
const ParseCase kParseCases[] = {
    {"12", "12", "12"},
    {"3.25", "3.25", "3.25"},
    {"20.50", "20.50", "20.5"},
    {"-0.5", "-0.5", "-0.5"},
    {"+7", "7", "7"},
    {".5", "0.5", "0.5"},
    {"5.", "5", "5"},
    {"007.10", "7.10", "7.1"},
    {"-0", "0", "0"},
    {"123456789", "123456789", "123456789"},
    {"16777217", "16777217", "16777217"},
    {"1.5E+07", "15000000", "15000000"},
    {"1E-05", "0.00001", "0.00001"},
    {"2.5e1", "25", "25"},
    {"0.123456789012345678", "0.123456789012345678", "0.123456789012345678"},
    {"1.0000000000000000000", "1.000000000000000000", "1"},  // zeros past the finest decimal go
    {"999999999999999999", "999999999999999999", "999999999999999999"},
    {"", nullptr, nullptr},
    {"-", nullptr, nullptr},
    {".", nullptr, nullptr},
    {"abc", nullptr, nullptr},
    {"12a", nullptr, nullptr},
    {"1.2.3", nullptr, nullptr},
    {"1,5", nullptr, nullptr},
    {"1 000", nullptr, nullptr},
    {" 5", nullptr, nullptr},
    {"--5", nullptr, nullptr},
    {"1E", nullptr, nullptr},
    {"NaN", nullptr, nullptr},
    {"Infinity", nullptr, nullptr},
    {"0.0000000000000000001", nullptr, nullptr},  // finer than the type holds
    {"1000000000000000000", nullptr, nullptr},  // 19 whole digits
    {"123456789012345678901234567890", nullptr, nullptr},
    {"1E+99999", nullptr, nullptr},
};

TEST(Decimal, ParsesServerTextsExactly) {
    for (const ParseCase& c : kParseCases) {
        const std::optional<Decimal> value = Decimal::Parse(c.text);
        if (c.held == nullptr) {
            EXPECT_FALSE(value) << c.text;
            continue;
        }
        ASSERT_TRUE(value) << c.text;
        EXPECT_EQ(value->ToString(), c.held) << c.text;
        EXPECT_EQ(value->ToGeneral(), c.general) << c.text;
    }
}

TEST(Decimal, TypedTextsUseTheDeviceSeparatorAndNoExponent) {
    struct Case {
        const char* text;
        char separator;
        const char* wire;  // nullptr: refused
    };
    // The other separator is refused, not skipped, so 12.5 typed on a comma device does not become
    // 125. A minus is accepted, a plus or an exponent is not, and a separator without digits is no
    // number.
    for (const Case& c : {Case{"12,5", ',', "12.5"}, Case{"12.5", ',', nullptr}, Case{"12.5", '.', "12.5"},
                          Case{"12,5", '.', nullptr}, Case{"-5", '.', "-5"}, Case{"+5", '.', nullptr},
                          Case{"1E5", '.', nullptr}, Case{",", ',', nullptr}, Case{"0,00000001", ',', "0.00000001"}}) {
        const std::optional<Decimal> value = Decimal::ParseTyped(c.text, c.separator);
        if (c.wire == nullptr) {
            EXPECT_FALSE(value) << c.text;
        } else {
            ASSERT_TRUE(value) << c.text;
            // On the wire: always a point, whatever the device writes.
            EXPECT_EQ(value->ToGeneral(), c.wire) << c.text;
            EXPECT_EQ(value->ToGeneral(c.separator), c.text) << c.text;
        }
    }
}

// Where a single-precision number loses digits, the decimal keeps them.
TEST(Decimal, KeepsWhatASinglePrecisionNumberLoses) {
    // 16777217 is 2^24 + 1, the first whole number a float cannot hold: it becomes 16777216 and
    // prints with seven digits.
    EXPECT_EQ(FormatGeneral(16777217.0f), "1.677722E+07");
    EXPECT_EQ(D("16777217").ToGeneral(), "16777217");
    // As a float 123456789 is 123456792, so the error is there before the division. The decimal
    // only moves its point four places and pads with zeros.
    EXPECT_NE(FormatFixed(123456789.0f / 10000.0f, 8), "12345.67890000");
    EXPECT_EQ(D("123456789").DividedByPowerOfTen(4).ToFixed(8), "12345.67890000");
}

// For values a float holds, the texts are the ones the single-precision formats give.
TEST(Decimal, MatchesTheFloatFormatsWhereAFloatIsExact) {
    // 0.001 has no exact float, but its error begins at the eleventh decimal, so even eight
    // decimals agree.
    for (const char* text : {"12.5", "0", "3.25", "1234.5", "0.001", "-7.75", "100000", "0.5"}) {
        const float f = std::stof(text);
        EXPECT_EQ(D(text).ToGeneral(), FormatGeneral(f)) << text;
        EXPECT_EQ(D(text).ToFixed(3), FormatFixed(f, 3)) << text;
        EXPECT_EQ(D(text).ToFixed(8), FormatFixed(f, 8)) << text;
    }
    EXPECT_EQ(D("5000").DividedByPowerOfTen(4).ToFixed(8), "0.50000000");
}

TEST(Decimal, RoundsHalvesAwayFromZero) {
    struct Case {
        const char* value;
        int decimals;
        const char* fixed;
    };
    // 9.9995 carries into a new whole digit, and -0.0004 becomes zero without a minus. 0.124999
    // must give 0.12: rounding first to 0.125 and then again would give 0.13.
    for (const Case& c : {Case{"0.125", 2, "0.13"}, Case{"-0.125", 2, "-0.13"}, Case{"0.124999", 2, "0.12"},
                          Case{"2.5", 0, "3"}, Case{"-2.5", 0, "-3"}, Case{"9.9995", 3, "10.000"},
                          Case{"1.2", 4, "1.2000"}, Case{"-0.0004", 3, "0.000"}, Case{"12.3456", 3, "12.346"}}) {
        EXPECT_EQ(D(c.value).ToFixed(c.decimals), c.fixed) << c.value << " to " << c.decimals;
    }
}

TEST(Decimal, ComparesByValueWhateverTheScale) {
    EXPECT_EQ(D("20.50"), D("20.5"));
    EXPECT_LT(D("20"), D("20.00000001"));
    EXPECT_GT(D("-1"), D("-1.5"));
    EXPECT_LT(D("-0.1"), D("0"));
    // On a common scale of 18 decimals the left side needs 36 digits, more than 64 bits hold, so
    // the comparison has to allow for that.
    EXPECT_GT(D("999999999999999999"), D("0.999999999999999999"));
}

TEST(Decimal, TruncatesTowardZero) {
    EXPECT_EQ(D("1234.9").Truncated().ToString(), "1234");
    // Toward zero, not down: flooring would give -2.
    EXPECT_EQ(D("-1.5").Truncated().ToString(), "-1");
    EXPECT_EQ(D("0.99").Truncated().ToString(), "0");
    EXPECT_EQ(D("16777217.5").Truncated().ToString(), "16777217");
}

TEST(Decimal, AddsSubtractsAndMultipliesExactly) {
    EXPECT_EQ(Decimal::Add(D("2"), D("10.5"))->ToGeneral(), "12.5");
    EXPECT_EQ(Decimal::Add(D("0.1"), D("0.2"))->ToGeneral(), "0.3");
    EXPECT_EQ(Decimal::Subtract(D("20"), D("20.00000001"))->ToGeneral(), "-0.00000001");
    EXPECT_EQ(Decimal::Multiply(D("100"), D("0.0001"))->ToGeneral(), "0.01");
    EXPECT_EQ(Decimal::Multiply(D("123456789.12345678"), D("0.0001"))->ToGeneral(), "12345.678912345678");
    // Finer than the type holds: rounded to its last decimal.
    EXPECT_EQ(Decimal::Multiply(D("0.000000001"), D("0.0000000015"))->ToString(), "0.000000000000000002");
    // Out of range: none rather than a wrong number.
    EXPECT_FALSE(Decimal::Multiply(D("999999999999999999"), D("999999999999999999")));
    // The sum is 10^18, which has 19 digits and no longer fits.
    EXPECT_FALSE(Decimal::Add(D("999999999999999999"), D("1")));
}

TEST(Decimal, DividesToSignificantDigitsKeepingTheWholePart) {
    struct Case {
        const char* a;
        const char* b;
        int significant;
        const char* general;  // nullptr: none
    };
    // Significant digits count from the first nonzero one, so 1 / 300 gives 0.003333333. The whole
    // part is not cut: 1 / 0.00000001 keeps all nine digits although seven are asked for. Halves
    // round away from zero, so 10 / 4 to one digit is 3.
    for (const Case& c :
         {Case{"1", "0.0001", 7, "10000"}, Case{"1", "0.0003", 7, "3333.333"}, Case{"1", "0.00000001", 7, "100000000"},
          Case{"2", "3", 7, "0.6666667"}, Case{"1", "300", 7, "0.003333333"}, Case{"-1", "8", 7, "-0.125"},
          Case{"10", "4", 1, "3"}, Case{"1", "0", 7, nullptr}}) {
        const std::optional<Decimal> q = Decimal::Divide(D(c.a), D(c.b), c.significant);
        if (c.general == nullptr) {
            EXPECT_FALSE(q) << c.a << " / " << c.b;
        } else {
            ASSERT_TRUE(q) << c.a << " / " << c.b;
            EXPECT_EQ(q->ToGeneral(), c.general) << c.a << " / " << c.b;
        }
    }
}

}  // namespace
}  // namespace engine
