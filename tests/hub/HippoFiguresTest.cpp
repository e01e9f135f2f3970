/*
 * Checks the pure calculations behind the hippo screens: fill levels of the health and stamina
 * bars, the efficiency text, the decoding of avatar codes and the search for a potion product. No
 * engine or server is involved; each function gets its input as arguments and its result is
 * compared directly. The cases concentrate on absent values, zero maximums and results that must
 * be held between 0 and 1.
 */
#include <gtest/gtest.h>

#include <optional>
#include <string>
#include <vector>

#include "hub/HippoFigures.h"
#include "hub/NFT_HipposImage.h"
#include "hub/PotionPanel.h"

namespace {

constexpr int64_t kDay = HippoFigures::kMsPerDay;
// A fixed present that is passed in as an argument, so the results do not depend on the clock.
constexpr int64_t kNow = 1'700'000'000'000;

HipposProperties Properties(int64_t health, int64_t healthStart) {
    HipposProperties p;
    p.health = health;
    p.healthStart = healthStart;
    return p;
}

// The fill is the share of health days left, held between 0 and 1, with -1 for a time that is not
// set. 3 of 30 days gone leave 27 / 30 = 0.9; 25 days gone of 10 would give -1.5 and become 0; a
// start 2 days ahead would give 1.2 and become 1. Zero health gives 0 even when started now, so it
// must not end in a division by zero.
TEST(HippoFiguresTest, HealthDrainsOneUnitADaySinceItsStart) {
    struct Case {
        const char* name;
        int64_t health, healthStart, createTime;
        float fill;
    } cases[] = {
        {"no start at all: full", 30, -1, -1, 1.0f},
        {"created 15 of 30 days ago", 30, -1, kNow - 15 * kDay, 0.5f},
        {"the countdown's start wins over creation", 30, kNow - 3 * kDay, kNow - 15 * kDay, 0.9f},
        {"just renewed", 30, kNow, kNow - 40 * kDay, 1.0f},
        {"run out long ago", 10, kNow - 25 * kDay, -1, 0.0f},
        {"a start in the future stays full", 10, kNow + 2 * kDay, -1, 1.0f},
        {"no health at all", 0, kNow - kDay, -1, 0.0f},
        {"no health, started now", 0, kNow, -1, 0.0f},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        EXPECT_NEAR(HippoFigures::HealthFill(Properties(c.health, c.healthStart), c.createTime, kNow), c.fill, 1e-5);
    }
}

TEST(HippoFiguresTest, StaminaFillsFromEmptyToFull) {
    EXPECT_EQ(HippoFigures::StaminaFill(0, 10), 0.0f);
    EXPECT_EQ(HippoFigures::StaminaFill(10, 10), 1.0f);
    EXPECT_FLOAT_EQ(HippoFigures::StaminaFill(3, 12), 0.25f);
    EXPECT_EQ(HippoFigures::StaminaFill(15, 10), 1.0f) << "above the maximum after a potion";
    EXPECT_EQ(HippoFigures::StaminaFill(5, 0), 0.0f) << "no maximum";
}

TEST(HippoFiguresTest, EfficiencyNeedsBothBounds) {
    HipposProperties p;
    EXPECT_EQ(HippoFigures::EfficiencyText(p), "");
    p.efficiency = std::vector<int64_t>{7};
    EXPECT_EQ(HippoFigures::EfficiencyText(p), "");
    // Values after the second are ignored, so 99 does not appear in the text.
    p.efficiency = std::vector<int64_t>{7, 21, 99};
    EXPECT_EQ(HippoFigures::EfficiencyText(p), "7~21");
}

TEST(HippoFiguresTest, AvatarCodesAreThirteenHexadecimalPairs) {
    const auto layers = NFT_HipposImage::CovertAvatar("0a0b0c0d0e0f10111213141516");
    ASSERT_TRUE(layers);
    // The first pair "0a" is 10 and the last, "16", is 22, so layer i holds 10 + i.
    for (size_t i = 0; i < NFT_HipposImage::kLayers; ++i) EXPECT_EQ((*layers)[i], static_cast<int>(10 + i));
    EXPECT_EQ(NFT_HipposImage::CovertAvatar("FF0102030405060102030405A0")->front(), 255) << "upper case";
    // The first strings have 0, 24, 25 and 27 characters instead of 26. The last three have the
    // right length but begin with a sign, an "0x" or a space, which common number parsers such as
    // strtol accept and this decoder must refuse.
    for (const char* bad : {"", "0a0b0c0d0e0f101112131415", "0a0b0c0d0e0f1011121314151", "0a0b0c0d0e0f101112131415160",
                            "0a0b0c0d0e0f1011121314zz16", "-10b0c0d0e0f10111213141516", "0x0b0c0d0e0f10111213141516",
                            " a0b0c0d0e0f10111213141516"}) {
        EXPECT_FALSE(NFT_HipposImage::CovertAvatar(bad)) << '"' << bad << '"';
    }
}

TEST(HippoFiguresTest, APotionIsTheFirstProductOfItsName) {
    auto product = [](const char* id, std::optional<std::string> name) {
        ProductData p;
        p.productId = id;
        p.productName = std::move(name);
        return p;
    };
    // The product without a name stands first, so the search has to get past it, and two products
    // share a name to show that the earlier one is taken.
    const std::vector<ProductData> products = {product("1", std::nullopt), product("2", "Potion Of Stamina"),
                                               product("3", "Potion Of Health"), product("4", "Potion Of Health")};
    EXPECT_EQ(PotionPanel::FindProduct(products, "Potion Of Health")->productId, "3");
    EXPECT_EQ(PotionPanel::FindProduct(products, "Potion Of Stamina")->productId, "2");
    EXPECT_FALSE(PotionPanel::FindProduct(products, "potion of health")) << "names match exactly";
    EXPECT_FALSE(PotionPanel::FindProduct({}, "Potion Of Health"));
}

}  // namespace
