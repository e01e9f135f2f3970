/*
 * Tables of cases for the hub's decision rules, called as static functions on hand-built replies,
 * with no server or panel. They cover when the energy button shows, how a ZEP balance becomes
 * text, which variant the result screen takes and what number its count-up displays. The builders
 * fill in the data even when a reply is marked as refused, so those cases prove that the success
 * flag is checked and not just the presence of data. An empty optional stands for a missing reply
 * or for no decision.
 */
#include <gtest/gtest.h>

#include <optional>
#include <string>
#include <vector>

#include "engine/core/Log.h"
#include "hub/NFT_Main.h"
#include "hub/NFT_Result.h"
#include "hub/ZepBalance.h"

namespace {

// The three fields the rules read. A hippo's ID is its token address when it has one, otherwise
// its id in decimal, so {7, 1, "0xabc"} answers to "0xabc" and not to "7".
struct Hippo {
    int64_t id;
    int64_t type;
    std::optional<std::string> tokenAddress;
};

// The list is always present, even when empty or refused. A reply without any list has to be built
// as a plain NFTSMyHipposResult.
NFTSMyHipposResult Hippos(const std::vector<Hippo>& hippos, bool success = true) {
    NFTSMyHipposResult reply;
    reply.success = success;
    reply.data.emplace();
    for (const Hippo& h : hippos) {
        NFTSData data;
        data.id = h.id;
        data.type = h.type;
        data.tokenAddress = h.tokenAddress;
        reply.data->push_back(data);
    }
    return reply;
}

// The rule needs both an in-use ID and an accepted hippo list, and then looks for a hippo with
// that ID whose type is not 0. An ordinary match does not end the search: with {7, 0} before {7,
// 1} the second one still shows the button.
TEST(EnergyButtonRule, TheFirstHippoWithTheInUseIdThatIsNotOrdinaryShowsIt) {
    struct Case {
        const char* name;
        std::optional<std::string> usingId;
        std::optional<NFTSMyHipposResult> hippos;
        bool shown;
    };
    const std::vector<Case> cases = {
        {"special hippo in use", "7", Hippos({{3, 0, {}}, {7, 1, {}}}), true},
        {"any type but 0 is special", "7", Hippos({{7, 4, {}}}), true},
        {"a reply without type reads -1: special", "7", Hippos({{7, -1, {}}}), true},
        {"ordinary hippo in use", "7", Hippos({{7, 0, {}}, {8, 1, {}}}), false},
        {"in-use id not among the hippos", "9", Hippos({{7, 1, {}}}), false},
        {"a token address is the ID", "0xabc", Hippos({{7, 1, "0xabc"}}), true},
        {"the decimal id does not match a hippo with a token address", "7", Hippos({{7, 1, "0xabc"}}), false},
        {"an ordinary hippo of that ID before a special one", "7", Hippos({{7, 0, {}}, {7, 1, {}}}), true},
        {"hippo list refused", "7", Hippos({{7, 1, {}}}, false), false},
        {"hippo list missing", "7", std::nullopt, false},
        {"no in-use id", std::nullopt, Hippos({{7, 1, {}}}), false},
    };
    for (const Case& c : cases) {
        EXPECT_EQ(NFT_Main::OffersEnergy(c.usingId, c.hippos), c.shown) << c.name;
    }
}

// Balances are text, as in the reply, so that cases can hold signs, exponents, empty strings and
// more digits than a float keeps.
WithdrawAssetsBalanceResult Assets(std::vector<std::pair<std::string, std::optional<std::string>>> entries,
                                   bool success = true) {
    WithdrawAssetsBalanceResult reply;
    reply.success = success;
    reply.data.emplace();
    for (auto& [asset, balance] : entries) {
        WithdrawAssetsBalanceData entry;
        entry.assetsType = asset;
        entry.balance = balance;
        reply.data->push_back(entry);
    }
    return reply;
}

// Find picks the first ZEP entry, so of 200 and 900000 only 200 counts. DollarText divides by
// 10000 and rounds to three decimals: 200 gives 0.020. RewardLine puts the balance in front in
// plain form, so "+250" becomes 250, "1.5E+07" becomes 15000000 and trailing zeros are dropped.
TEST(ZepBalanceTest, TheFirstZepEntryGivesTheDollarTextAndTheBalanceLine) {
    struct Case {
        std::optional<WithdrawAssetsBalanceResult> reply;
        std::optional<std::string> dollars;  // none: the widgets keep their reset texts
        std::string line;
    };
    const std::vector<Case> cases = {
        {Assets({{"USDC", "5"}, {"ZEP", "123456"}}), "12.346", "123456=$12.346"},
        {Assets({{"ZEP", "0"}}), "0.000", "0=$0.000"},
        {Assets({{"ZEP", "200"}, {"ZEP", "900000"}}), "0.020", "200=$0.020"},
        {Assets({{"ZEP", "3.25"}}), "0.000", "3.25=$0.000"},
        {Assets({{"ZEP", "5"}}), "0.001", "5=$0.001"},  // 0.0005 rounds half away from zero
        {Assets({{"ZEP", "+250"}}), "0.025", "250=$0.025"},
        {Assets({{"ZEP", "0.00050000"}}), "0.000", "0.0005=$0.000"},
        // Beyond a single-precision number's seven digits every digit is kept: a float holds
        // 123456785 as 123456784 and would show 12345.678.
        {Assets({{"ZEP", "123456789"}}), "12345.679", "123456789=$12345.679"},
        {Assets({{"ZEP", "123456785"}}), "12345.679", "123456785=$12345.679"},
        {Assets({{"ZEP", "12345678"}}), "1234.568", "12345678=$1234.568"},
        {Assets({{"ZEP", "1.5E+07"}}), "1500.000", "15000000=$1500.000"},
        {Assets({{"ZEP", "987654321987654321"}}), "98765432198765.432", "987654321987654321=$98765432198765.432"},
        {Assets({{"USDC", "5"}, {"BNB", "1"}}), std::nullopt, ""},
        {Assets({{"ZEP", ""}}), std::nullopt, ""},
        {Assets({{"ZEP", "12 ZEP"}}), std::nullopt, ""},
        {Assets({{"ZEP", "123456"}}, false), std::nullopt, ""},
        {std::nullopt, std::nullopt, ""},
    };
    for (const Case& c : cases) {
        const std::optional<engine::Decimal> zep = ZepBalance::Find(c.reply);
        // Has to be fatal: past this point a balance implies an expected text, which is what
        // allows both optionals to be dereferenced below.
        ASSERT_EQ(zep.has_value(), c.dollars.has_value()) << c.line;
        // Nothing to format. The case was about Find turning the reply down.
        if (!zep) continue;
        EXPECT_EQ(ZepBalance::DollarText(*zep), *c.dollars);
        EXPECT_EQ(ZepBalance::RewardLine(*zep), c.line);
    }
}

TEST(ZepBalanceTest, ABalanceThatIsNotANumberIsOneErrorLine) {
    // Earlier tests in this process also parse bad balances, so the memory is emptied to make sure
    // that the line found comes from this call.
    engine::Log::ClearMemory();
    EXPECT_FALSE(ZepBalance::Find(Assets({{"ZEP", "lots"}})));
    EXPECT_TRUE(engine::Log::Contains("the ZEP balance \"lots\" is not a number"));
}

// A failed reply carries 0 and relies on its code, which may be absent altogether.
GameEarnedCalculationResult Earned(bool success, std::optional<std::string> code) {
    GameEarnedCalculationResult reply;
    reply.success = success;
    reply.code = std::move(code);
    reply.data = success ? 250 : 0;
    return reply;
}

// A successful reply means earned and the code SD071 means health has run out, each with a special
// form when the player is active. Other codes leave the variant open, and the comparison is
// case-sensitive, so "sd071" does not match.
TEST(ResultVariantRule, TheEarningsReplyAndTheSpecialHippoChooseTheVariant) {
    using V = NFT_Result::Variant;
    struct Case {
        GameEarnedCalculationResult reply;
        bool active;
        std::optional<V> variant;
    };
    const std::vector<Case> cases = {
        {Earned(true, "200"), true, V::kEarnedSpecial},       {Earned(true, "200"), false, V::kEarned},
        {Earned(false, "SD071"), true, V::kHealthOutSpecial}, {Earned(false, "SD071"), false, V::kHealthOut},
        {Earned(false, "SD072"), true, std::nullopt},  // decided by the product list
        {Earned(false, "SD070"), false, std::nullopt},        {Earned(false, "sd071"), false, std::nullopt},
        {Earned(false, std::nullopt), false, std::nullopt},
    };
    // These cases have no names, so a failure is reported by its index, counted from 0 across the
    // rows.
    for (size_t i = 0; i < cases.size(); ++i) {
        EXPECT_EQ(NFT_Result::EarnedVariant(cases[i].reply, cases[i].active), cases[i].variant) << "case " << i;
    }
}

ProductData Product(std::string name, std::optional<std::string> unit, int64_t duration) {
    ProductData product;
    product.productName = std::move(name);
    // The record is left out only when there is no unit and the duration is 0. An empty unit still
    // creates one, which keeps "no cool-down" and "no cool-down record" apart as cases.
    if (unit || duration != 0) product.coolDownTime = CoolDownTime{std::move(unit), duration};
    return product;
}

ShopProductListResult Products(std::vector<ProductData> products, bool success = true) {
    ShopProductListResult reply;
    reply.success = success;
    reply.data = std::move(products);
    return reply;
}

// The first product named "Potion Of Stamina" decides, and it counts as cooling only with both a
// non-empty unit and a non-zero duration. Without an accepted list the answer is also cooling, so
// the potion is not presented as ready on missing data. A list that lacks the potion gives no
// variant.
TEST(ResultVariantRule, OutOfStaminaReadsThePotionsCoolDown) {
    using V = NFT_Result::Variant;
    struct Case {
        const char* name;
        std::optional<ShopProductListResult> products;
        std::optional<V> variant;
    };
    const std::vector<Case> cases = {
        {"no cool-down", Products({Product("Potion Of Stamina", "", 0)}), V::kStaminaPotionReady},
        {"unit set, duration 0", Products({Product("Potion Of Stamina", "second", 0)}), V::kStaminaPotionReady},
        {"unit empty, duration set", Products({Product("Potion Of Stamina", "", 30)}), V::kStaminaPotionReady},
        {"no cool-down record", Products({Product("Potion Of Stamina", std::nullopt, 0)}), V::kStaminaPotionReady},
        {"cooling down", Products({Product("Potion Of Stamina", "second", 1)}), V::kStaminaPotionCooling},
        {"the health potion's cool-down is not read",
         Products({Product("Potion Of Health", "second", 99), Product("Potion Of Stamina", "", 0)}),
         V::kStaminaPotionReady},
        {"the first stamina potion decides",
         Products({Product("Potion Of Stamina", "second", 60), Product("Potion Of Stamina", "", 0)}),
         V::kStaminaPotionCooling},
        {"no stamina potion", Products({Product("Potion Of Health", "", 0)}), std::nullopt},
        {"list refused", Products({Product("Potion Of Stamina", "", 0)}, false), V::kStaminaPotionCooling},
        {"list missing", std::nullopt, V::kStaminaPotionCooling},
    };
    for (const Case& c : cases) EXPECT_EQ(NFT_Result::StaminaVariant(c.products), c.variant) << c.name;
}

// Stricter than the energy button, which accepts any type but 0: here a hippo of type 2 does not
// count. It also does not matter which hippo is in use.
TEST(ResultVariantRule, OnlyAHippoOfTypeOneMakesThePlayerActive) {
    EXPECT_TRUE(NFT_Result::HasSpecialHippo(Hippos({{1, 0, {}}, {2, 1, {}}})));
    EXPECT_FALSE(NFT_Result::HasSpecialHippo(Hippos({{1, 0, {}}, {2, 2, {}}})));
    // A default reply has no hippos added and must give false rather than fail.
    EXPECT_FALSE(NFT_Result::HasSpecialHippo(NFTSMyHipposResult{}));
}

// The first argument is the share still to go, so 1 shows nothing and 0 shows the full amount. At
// 0.001 left, 0.999 times 250 is 249.75 and shows 249, so the full figure appears only at the end.
// Negative amounts are cut toward zero as well, and results above the 32-bit range are held at its
// maximum.
TEST(ResultCountUp, SinglePrecisionTimesWhatIsDoneTruncatedTowardZero) {
    struct Case {
        float left;
        int64_t earned;
        int32_t shown;
    };
    const std::vector<Case> cases = {
        {1.0f, 250, 0},
        {0.5f, 250, 125},
        {0.001f, 250, 249},  // 249.75
        {0.0f, 250, 250},
        {0.25f, 0, 0},
        {0.0f, 16777217, 16777216},  // 2^24 + 1 has no single-precision value
        {0.0f, 5000000000, 2147483647},  // beyond 32 bits: the count-up stops at the edge
        {0.5f, -40, -20},
    };
    for (const Case& c : cases) {
        EXPECT_EQ(NFT_Result::CountUpValue(c.left, c.earned), c.shown) << c.left << " of " << c.earned;
    }
}

}  // namespace
