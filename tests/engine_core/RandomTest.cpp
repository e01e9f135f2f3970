#include <gtest/gtest.h>

#include <climits>
#include <vector>

#include "engine/core/Random.h"

namespace {

// Seeded with 42, mt19937 gives 1608637542, 3421126067, 4083286876, 787846414, 3143890026,
// 3348747335, 2571218620, 2563451924, 670094950, 1914837113, 669991378 (the C++ standard fixes these).
// A range of n values maps a raw r to (r * n) >> 32, and drops r while the low 32 bits of r * n are
// below 2^32 mod n. The expected values below were worked out from those raw outputs.
TEST(RandomRange, FixedSeedGivesTheSameSequenceOnEveryBuild) {
    struct Case {
        const char* label;
        int min, max;
        std::vector<int> expected;
    };
    const std::vector<Case> cases = {
        {"ten values", 0, 10, {3, 7, 9, 1, 7, 7, 5, 5}},
        {"negative start", -5, 3, {-3, 1, 2, -4, 0, 1, -1, -1}},
        // n = 3 * 2^30 rejects a quarter of the raw values: 4083286876, 2571218620 and 2563451924
        // are dropped here.
        {"rejections",
         INT_MIN,
         1 << 30,
         {-941005492, 418360902, -1556598838, 210433871, 364076853, -1644912436, -711355814, -1644990115}},
        {"widest range", INT_MIN, INT_MAX, {-538846107, 1273642418, 1935803227, -1359637235}},
    };
    for (const Case& c : cases) {
        engine::Random random(42);
        std::vector<int> got;
        for (size_t i = 0; i < c.expected.size(); ++i) got.push_back(random.Range(c.min, c.max));
        EXPECT_EQ(got, c.expected) << c.label;
    }
}

TEST(RandomRange, EmptyRangeGivesItsStartAndDrawsNothingOneElementRangeGivesItsOnlyValue) {
    engine::Random random(42);
    EXPECT_EQ(random.Range(5, 5), 5);
    EXPECT_EQ(random.Range(5, -3), 5);
    EXPECT_EQ(random.Range(INT_MAX, INT_MIN), INT_MAX);
    EXPECT_EQ(random.Range(0, 10), 3) << "the empty ranges drew nothing: this is the seed's first value";
    EXPECT_EQ(random.Range(7, 8), 7);
    EXPECT_EQ(random.Range(INT_MIN, INT_MIN + 1), INT_MIN);
    EXPECT_EQ(random.Range(INT_MAX - 1, INT_MAX), INT_MAX - 1);
}

}  // namespace
