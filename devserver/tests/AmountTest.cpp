/*
 * Pins how amounts turn from text into integer units and back, at eight decimal places.
 */
#include "Amount.h"

#include <gtest/gtest.h>

namespace devserver {

namespace {

TEST(AmountTest, ParsesDecimalAndExponentTexts) {
    struct Case {
        const char* text;
        std::optional<std::int64_t> units;
    };
    // 1.5E+07 is 15000000 whole, times 100000000 units. A tenth of a unit is refused, not rounded.
    // 10000000001 whole would still fit 64 bits, so its refusal shows a lower limit.
    const std::vector<Case> cases = {
        {"0", 0},
        {"12", 1200000000},
        {"12.5", 1250000000},
        {".5", 50000000},
        {"5.", 500000000},
        {"0.00000001", 1},
        {"1.5E+07", 1500000000000000},
        {"2e-8", 2},
        {"007", 700000000},
        {"0.000000001", std::nullopt},
        {"", std::nullopt},
        {"-1", std::nullopt},
        {"1,5", std::nullopt},
        {" 1", std::nullopt},
        {"1e", std::nullopt},
        {".", std::nullopt},
        {"1e999", std::nullopt},
        {"10000000001", std::nullopt},
        {"99999999999999999999", std::nullopt},
        {"NaN", std::nullopt},
    };
    for (const auto& c : cases) {
        EXPECT_EQ(parseAmount(c.text), c.units) << c.text;
    }
}

TEST(AmountTest, FormatsWithoutTrailingZeros) {
    EXPECT_EQ(formatAmount(0), "0");
    EXPECT_EQ(formatAmount(1), "0.00000001");
    EXPECT_EQ(formatAmount(325000000), "3.25");
    EXPECT_EQ(formatAmount(12345600000000), "123456");
    // Negative units can be formatted although parseAmount refuses "-1".
    EXPECT_EQ(formatAmount(-150000000), "-1.5");
}

}  // namespace

}  // namespace devserver
