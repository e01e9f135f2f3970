/*
 * Pins down the plain arithmetic of the runner without a scene: how money maps to a model, a coin
 * step and a size, what a gate does to it, and which score marker, coin piece or tail it earns.
 * Most tests walk a table whose rows sit on both sides of a limit, so a comparison that is off by
 * one shows up.
 */
#include <gtest/gtest.h>

#include "runner/MoneyScale.h"
#include "runner/Player.h"
#include "runner/Wall.h"

namespace {

// A limit opens the next model: 98 is model 1 and 99 is model 2. Each coin bracket is cut into 14
// steps; the first spans 99 / 14, about 7.07, so 7 is still in step 1 and 8 is in step 2. Models
// from 5 up stay at step 1.
TEST(MoneyScale, ModelsAndCoinStepsFollowTheDefaultBrackets) {
    struct Case {
        int price;
        int model;
        int coin;
    };
    const Case cases[] = {
        {-5, 1, 0},   {0, 1, 1},    {1, 1, 1},     {7, 1, 1},     {8, 1, 2},      {98, 1, 14},  {99, 2, 1},
        {498, 2, 14}, {499, 3, 1},  {998, 3, 14},  {999, 4, 1},   {1998, 4, 14},  {1999, 5, 1}, {4998, 5, 1},
        {4999, 6, 1}, {9999, 7, 1}, {19998, 7, 1}, {19999, 8, 1}, {500000, 8, 1},
    };
    const MoneyScale scale;
    for (const Case& c : cases) {
        EXPECT_EQ(scale.ModelCoin(c.price, c.price), std::make_pair(c.model, c.coin)) << c.price;
    }
    // The model follows the price, the coin step the value asked about.
    EXPECT_EQ(scale.ModelCoin(50, 98), std::make_pair(1, 14));
}

// The fraction is (money - 1) / 19998, so 10000 gives 9999 / 19998 = 0.5, and the size is 1 + 4 *
// fraction, here 3. The fraction is held at 1 above the last limit but may go below 0; Size is
// what holds the lower end.
TEST(MoneyScale, SizeRunsFromTheSmallestAtOneToTheLargestAtLimit7) {
    const MoneyScale scale;
    EXPECT_FLOAT_EQ(scale.SizeFraction(1), 0.0f);
    EXPECT_FLOAT_EQ(scale.SizeFraction(19999), 1.0f);
    EXPECT_FLOAT_EQ(scale.SizeFraction(60000), 1.0f);
    EXPECT_NEAR(scale.SizeFraction(10000), 9999.0f / 19998.0f, 1e-6f);
    EXPECT_LT(scale.SizeFraction(0), 0.0f);
    EXPECT_FLOAT_EQ(scale.Size(scale.SizeFraction(-40)), 1.0f) << "money below 1 has the smallest size";
    EXPECT_FLOAT_EQ(scale.Size(scale.SizeFraction(1)), 1.0f);
    EXPECT_FLOAT_EQ(scale.Size(scale.SizeFraction(19999)), 5.0f);
    EXPECT_FLOAT_EQ(scale.Size(0.5f), 3.0f);
}

// Equal limits are refused just like falling ones, and the message names the upper limit of the
// offending pair first.
TEST(MoneyScale, BracketsThatDoNotRiseAreNamed) {
    EXPECT_EQ(MoneyScale{}.Problem(), "");
    MoneyScale flat;
    flat.limit3 = flat.limit2;
    EXPECT_EQ(flat.Problem(), "limit3 (499) must be above limit2 (499)");
    MoneyScale falling;
    falling.limit7 = 100;
    EXPECT_EQ(falling.Problem(), "limit7 (100) must be above limit6 (9999)");
    MoneyScale noSteps;
    noSteps.coinNumber = 0;
    EXPECT_EQ(noSteps.Problem(), "coinNumber (0) must be above 0");
    MoneyScale zero;
    zero.limit1 = 0;
    EXPECT_EQ(zero.Problem(), "limit1 (0) must be above 0");
}

TEST(WallArithmetic, GatesApplyWholeNumberArithmeticWithTheCeilingForDivide) {
    using Op = Wall::WallOpt;
    struct Case {
        int price;
        Op op;
        int value;
        int result;
    };
    // Divide rounds towards positive infinity: 7 / 2 = 3.5 gives 4 and -7 / 2 = -3.5 gives -3.
    // Dividing by 0 leaves the money alone, and results beyond the range of int stop at its ends.
    // The smallest int is written as a subtraction because 2147483648 does not fit an int literal.
    const Case cases[] = {
        {10, Op::Plus, 20, 30},
        {10, Op::Minus, 10, 0},
        {1, Op::Minus, 10, -9},
        {7, Op::Multiply, 3, 21},
        {7, Op::Divide, 2, 4},
        {8, Op::Divide, 2, 4},
        {1, Op::Divide, 3, 1},
        {-7, Op::Divide, 2, -3},
        {7, Op::Divide, 0, 7},
        {2000000000, Op::Multiply, 999, 2147483647},
        {-2000000000, Op::Minus, 999999999, -2147483647 - 1},
    };
    for (const Case& c : cases) {
        EXPECT_EQ(Wall::Apply(c.price, c.op, c.value), c.result) << c.price << " " << ToString(c.op) << " " << c.value;
    }
}

TEST(ScoreRun, MoneyNamesItsTargetMarker) {
    struct Case {
        int money;
        int maxScoreMoney;
        const char* marker;
    };
    // The marker is money / maximum * 300, rounded down to a multiple of 5 and kept between 5 and
    // 300. So 599 of 600 gives 299.5 and names 295. A maximum of 0 falls back to the lowest
    // marker.
    const Case cases[] = {
        {0, 30000, "5"},       {499, 30000, "5"},   {500, 30000, "5"},     {999, 30000, "5"},
        {1000, 30000, "10"},   {1500, 30000, "15"}, {29999, 30000, "295"}, {30000, 30000, "300"},
        {90000, 30000, "300"}, {510, 600, "255"},   {599, 600, "295"},     {500, 0, "5"},
    };
    for (const Case& c : cases) {
        EXPECT_EQ(Player::ScoreMarkerName(c.money, c.maxScoreMoney), c.marker) << c.money << " of " << c.maxScoreMoney;
    }
}

TEST(ScoreRun, CoinMoneyDropsPiecesAndPaperMoneyShowsATail) {
    struct Case {
        int money;
        int tail;
        const char* piece;
    };
    // Here a limit still belongs to the range below it, unlike in ModelCoin: 1999 drops the coin
    // piece Money4, although its model is already 5. Tails start at 2000 and use -1 for none.
    const Case cases[] = {
        {1, -1, "Prefab/Number/Money1"},
        {99, -1, "Prefab/Number/Money1"},
        {100, -1, "Prefab/Number/Money2"},
        {999, -1, "Prefab/Number/Money3"},
        {1999, -1, "Prefab/Number/Money4"},
        {2000, 0, ""},
        {4999, 0, ""},
        {5000, 1, ""},
        {10000, 2, ""},
        {19999, 2, ""},
        {20000, 3, ""},
    };
    const MoneyScale scale;
    for (const Case& c : cases) {
        EXPECT_EQ(Player::TailFor(c.money, scale), c.tail) << c.money;
        EXPECT_EQ(Player::CoinPieceFor(c.money, scale), c.piece) << c.money;
    }
}

}  // namespace
