/*
 * Pins down the exact text that FormatFixed and FormatGeneral give for float and double values.
 * Rows in three tables feed parameterized tests, and two plain tests cover repeated calls and
 * non-finite values. The expected texts show rounding in two steps: a value is first cut to its
 * significant digits, seven for float and fifteen for double, and FormatFixed then rounds that
 * decimal number to the asked decimals with halves away from zero. Whether an argument is a float
 * or a double therefore decides the result, so the row types keep that choice explicit.
 */
#include <gtest/gtest.h>

#include <cmath>
#include <limits>

#include "engine/json/NumberFormat.h"

namespace engine {
namespace {

// The value is stored as float so that the call picks the float overload; a double member would
// bring fifteen digits into play and change texts such as "0.12345680".
struct FloatFixed {
    float value;
    int decimals;
    const char* text;
};

class FloatFixedTest : public ::testing::TestWithParam<FloatFixed> {};

// Leaves digits on the stack where the formatter's own buffer will lie next.
__attribute__((noinline)) void DirtyTheStack() {
    volatile char junk[4096];
    for (char& c : const_cast<char(&)[4096]>(junk)) c = '7';
}

// Each call runs right after the stack was filled with '7' characters. A formatter that parsed its
// exponent past the digits it wrote would pick up stray sevens and give another text, and the
// rounds repeat that chance.
TEST(NumberFormatTest, ExponentIsReadOnlyFromTheDigitsWritten) {
    for (int round = 0; round < 3; ++round) {
        DirtyTheStack();
        EXPECT_EQ(FormatFixed(0.5f, 0), "1");
        DirtyTheStack();
        EXPECT_EQ(FormatGeneral(0.25), "0.25");
    }
}

// Streaming the value names the failing row, as gtest has no printer for the struct itself.
TEST_P(FloatFixedTest, RoundsHalvesAwayAfterSevenDigits) {
    EXPECT_EQ(FormatFixed(GetParam().value, GetParam().decimals), GetParam().text) << GetParam().value;
}

// 9.9995f becomes 9.999500 at seven digits and then carries into a new leading digit, "10.000".
// 123456789.0f keeps 1234568 and fills up with zeros before the point, while 1234.5678f is already
// 1234.568 after the first step.
INSTANTIATE_TEST_SUITE_P(
    Ties, FloatFixedTest,
    ::testing::Values(FloatFixed{0.0005f, 3, "0.001"},
                      FloatFixed{1.0005f, 3, "1.001"},  // binary 1.000499963..., 7 digits 1.000500
                      FloatFixed{2.0015f, 3, "2.002"},
                      FloatFixed{-1.0005f, 3, "-1.001"},  // away from zero on both sides
                      FloatFixed{0.0004999f, 3, "0.000"}, FloatFixed{-0.0001f, 3, "0.000"},  // no minus on a zero text
                      FloatFixed{0.5f, 0, "1"}, FloatFixed{1.5f, 0, "2"}, FloatFixed{2.5f, 0, "3"},
                      FloatFixed{-2.5f, 0, "-3"}, FloatFixed{9.9995f, 3, "10.000"}, FloatFixed{0.0f, 8, "0.00000000"},
                      FloatFixed{0.12345678f, 8, "0.12345680"},  // only 7 digits survive
                      FloatFixed{0.00000001f, 8, "0.00000001"}, FloatFixed{123456789.0f, 3, "123456800.000"},
                      FloatFixed{1234.5678f, 3, "1234.568"}, FloatFixed{0.1f, 3, "0.100"}));

// The double member selects the overload that keeps fifteen digits.
struct DoubleFixed {
    double value;
    int decimals;
    const char* text;
};

class DoubleFixedTest : public ::testing::TestWithParam<DoubleFixed> {};

TEST_P(DoubleFixedTest, RoundsHalvesAwayAfterFifteenDigits) {
    EXPECT_EQ(FormatFixed(GetParam().value, GetParam().decimals), GetParam().text) << GetParam().value;
}

// 2.675 becomes 2.67500000000000 at fifteen digits, a true tie, so two decimals give 2.68 although
// the binary value lies below the half. 0.000000015 is a tie at the eighth decimal and goes up to
// 0.00000002.
INSTANTIATE_TEST_SUITE_P(Ties, DoubleFixedTest,
                         ::testing::Values(DoubleFixed{2.675, 2, "2.68"},  // binary 2.67499999999999982...
                                           DoubleFixed{1.0005, 3, "1.001"}, DoubleFixed{0.125, 2, "0.13"},
                                           DoubleFixed{-0.125, 2, "-0.13"},
                                           DoubleFixed{1.23456789012345678, 8, "1.23456789"},
                                           DoubleFixed{0.000000015, 8, "0.00000002"}, DoubleFixed{12345.5, 0, "12346"},
                                           DoubleFixed{1e20, 2, "100000000000000000000.00"}));

// Both kinds of row share a double value; `single` says which overload the test calls.
struct General {
    double value;
    bool single;
    const char* text;
};

class GeneralTest : public ::testing::TestWithParam<General> {};

TEST_P(GeneralTest, MatchesTheRuntimeGeneralFormat) {
    const General& c = GetParam();
    // The cast has to happen before formatting, since it rounds too: 9999999.5 lies between two
    // floats and becomes 10000000, which is why that row expects "1E+07".
    const std::string text = c.single ? FormatGeneral(static_cast<float>(c.value)) : FormatGeneral(c.value);
    EXPECT_EQ(text, c.text) << c.value;
}

// Exponent form starts where the rounded number needs more digits than the type keeps: 1234567
// stays plain as a float but 1e7 does not, and for double the step lies between 1e14 and 1e15. On
// the small side 0.0001 is plain and 0.00001 is "1E-05". The exponent has a sign and at least two
// digits, trailing zeros are dropped, and negative zero loses its sign.
INSTANTIATE_TEST_SUITE_P(Table, GeneralTest,
                         ::testing::Values(General{2.5, true, "2.5"}, General{2.5, false, "2.5"},
                                           General{0.0, true, "0"}, General{-0.0, true, "0"},
                                           General{1.0000001, true, "1"}, General{123456789.0, true, "1.234568E+08"},
                                           General{1234567.5, true, "1234568"}, General{-1234567.5, true, "-1234568"},
                                           General{1234567.0, true, "1234567"}, General{1e7, true, "1E+07"},
                                           General{1e8, true, "1E+08"}, General{100000000.0, false, "100000000"},
                                           General{1e15, false, "1E+15"}, General{1e14, false, "100000000000000"},
                                           General{0.1, true, "0.1"}, General{0.1 + 0.2, false, "0.3"},
                                           General{1.0 / 3.0, false, "0.333333333333333"},
                                           General{1.0 / 3.0, true, "0.3333333"}, General{0.0001, true, "0.0001"},
                                           General{0.00001, true, "1E-05"}, General{0.000015, true, "1.5E-05"},
                                           General{-0.000015, false, "-1.5E-05"},
                                           General{3.4028235e38, true, "3.402823E+38"},
                                           General{9999999.5, true, "1E+07"}, General{0.99999994, true, "0.9999999"},
                                           General{0.9999999999999996, false, "1"}, General{1e-300, false, "1E-300"}));

// Non-finite values become words, and the decimals asked of FormatFixed add nothing to them.
TEST(NumberFormat, NonFiniteValues) {
    EXPECT_EQ(FormatGeneral(std::numeric_limits<float>::quiet_NaN()), "NaN");
    EXPECT_EQ(FormatGeneral(std::numeric_limits<double>::infinity()), "Infinity");
    EXPECT_EQ(FormatFixed(-std::numeric_limits<float>::infinity(), 3), "-Infinity");
}

}  // namespace
}  // namespace engine
