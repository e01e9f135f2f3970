/*
 * Checks how NFTSData derives display values from its raw fields: the short name, the quality
 * word, the ID string and two JSON texts kept as strings. The tests fill in plain fields and
 * compare what the accessors return. For the JSON texts they also pin when a parsed value is kept,
 * since later changes to the text are then no longer seen.
 */
#include <gtest/gtest.h>

#include "server/api/NFTSData.h"

namespace {

NFTSData Hippo(int64_t id, int32_t nftId, std::optional<std::string> personalized) {
    NFTSData hippo;
    hippo.id = id;
    hippo.nftId = nftId;
    hippo.personalized = std::move(personalized);
    return hippo;
}

TEST(NFTSDataTest, IDNameTakesTheFirstNonZeroNumber) {
    struct Case {
        NFTSData hippo;
        const char* expected;
    };
    // The order is tokenId from the JSON, then nftId, then id. In the second row tokenId is 0, so
    // it is passed over and nftId 5 gives "#5"; in the fourth nftId is 0 too, which leaves "#900".
    // Text that does not parse counts as having no tokenId.
    const Case cases[] = {
        {Hippo(900, 5, R"({"avatar":"a.png","tokenId":12})"), "#12"},
        {Hippo(900, 5, R"({"avatar":"a.png","tokenId":0})"), "#5"},
        {Hippo(900, 5, std::nullopt), "#5"},
        {Hippo(900, 0, std::nullopt), "#900"},
        {Hippo(900, 7, "not json"), "#7"},
    };
    for (const Case& c : cases) EXPECT_EQ(c.hippo.IDName(), c.expected) << c.hippo.personalized.value_or("none");
}

TEST(NFTSDataTest, QualityNameTable) {
    const std::pair<int64_t, const char*> cases[] = {{0, "free"}, {1, "common"}, {2, "uncommon"},  {3, "rare"},
                                                     {4, "epic"}, {5, "legend"}, {6, "mythology"}, {7, "?"},
                                                     {-1, "?"},   {100, "?"}};
    // Values outside 0 to 6, negative ones included, give "?".
    for (const auto& [quality, name] : cases) {
        NFTSData hippo;
        hippo.quality = quality;
        EXPECT_EQ(hippo.QualityName(), name) << quality;
    }
}

TEST(NFTSDataTest, IDIsTheTokenAddressWhenPresentEvenEmpty) {
    NFTSData hippo;
    hippo.id = 42;
    EXPECT_EQ(hippo.ID(), "42");
    hippo.tokenAddress = "0xabc";
    EXPECT_EQ(hippo.ID(), "0xabc");
    // A present but empty address still wins over id 42: presence decides, not content.
    hippo.tokenAddress = "";
    EXPECT_EQ(hippo.ID(), "");
}

TEST(NFTSDataTest, UnreadablePropertiesAreRetriedAndReadablesHeld) {
    NFTSData hippo;
    hippo.properties = R"({"efficiency":[1.5,2]})";
    // The fraction 1.5 does not fit the integer list, so the read fails. The failure is not kept,
    // and the next text gets its own attempt.
    EXPECT_FALSE(hippo.HipposProperties().has_value());
    hippo.properties = R"({"efficiency":[2,9],"health":30,"stamina":5})";
    ASSERT_TRUE(hippo.HipposProperties().has_value());
    EXPECT_EQ(hippo.HipposProperties()->efficiency, (std::vector<int64_t>{2, 9}));
    // The text has no such value, so the field reads -1.
    EXPECT_EQ(hippo.HipposProperties()->healthStart, -1);
    hippo.properties = R"({"stamina":1})";
    EXPECT_EQ(hippo.HipposProperties()->stamina, 5) << "held once read";
}

TEST(NFTSDataTest, WritingPersonalizedHoldsItAndWritesItsText) {
    NFTSData hippo;
    HipposPersonalized personal;
    personal.avatar = "p.png";
    personal.tokenId = 3;
    hippo.SetHipposPersonalized(personal);
    EXPECT_EQ(hippo.personalized, std::optional<std::string>(R"({"avatar":"p.png","tokenId":3})"));
    EXPECT_EQ(hippo.IDName(), "#3");
}

}  // namespace
