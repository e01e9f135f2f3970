/*
 * Pins down how ReadReply turns reply text into typed records: either the whole reply is readable
 * and gives a record, or there is none at all. Missing and unknown members are tolerated, while a
 * value of the wrong kind is refused at whatever depth it stands. The login record carries the
 * table of cases; the other records add 32-bit numbers, defaults and lists.
 */
#include <gtest/gtest.h>

#include "server/ApiOperation.h"
#include "server/api/NFTSData.h"
#include "server/api/UserRecords.h"
#include "server/api/WalletRecords.h"
#include "server/api/WithdrawRecords.h"

namespace {

using NFT::API::ReadReply;

// The name becomes part of the test's name, so it may hold only letters, digits and underscores.
// The readable flag is about parsing alone: "nullTexts" has success false and still yields a
// record.
struct ReplyCase {
    const char* name;
    const char* text;
    bool readable;
};

class LoginReplyTest : public ::testing::TestWithParam<ReplyCase> {};

TEST_P(LoginReplyTest, ReadsOrRefusesTheWholeReply) {
    const std::optional<WalletLoginResult> record = ReadReply<WalletLoginResult>(std::string(GetParam().text));
    EXPECT_EQ(record.has_value(), GetParam().readable) << GetParam().text;
}

// Null is accepted for texts and for data, but not for integers or booleans. Integers must be
// written as integers, so even 2.0 is refused. 9223372036854775808 is one more than a signed
// 64-bit integer can hold and is refused, not wrapped.
INSTANTIATE_TEST_SUITE_P(
    Cases, LoginReplyTest,
    ::testing::Values(
        ReplyCase{"plain", R"({"code":"0","data":{"token":"t","userId":5},"msg":"ok","success":true})", true},
        ReplyCase{"extraMembers", R"({"code":"0","data":{"token":"t","x":[1]},"msg":"","success":true,"more":{}})",
                  true},
        ReplyCase{"missingData", R"({"code":"0","msg":"","success":true})", true},
        ReplyCase{"nullTexts", R"({"code":null,"data":null,"msg":null,"success":false})", true},
        ReplyCase{"codeAsNumber", R"({"code":0,"data":null,"msg":"","success":true})", false},
        ReplyCase{"nullForInteger", R"({"code":"0","data":{"userId":null},"msg":"","success":true})", false},
        ReplyCase{"fractionForInteger", R"({"code":"0","data":{"userId":1.5},"msg":"","success":true})", false},
        ReplyCase{"integralFloat", R"({"code":"0","data":{"userId":2.0},"msg":"","success":true})", false},
        ReplyCase{"outOfRange", R"({"code":"0","data":{"userId":9223372036854775808},"msg":"","success":true})", false},
        ReplyCase{"nullForBoolean", R"({"code":"0","data":null,"msg":"","success":null})", false},
        ReplyCase{"booleanForInteger", R"({"code":"0","data":{"loginTime":true},"msg":"","success":true})", false},
        ReplyCase{"dataAsText", R"({"code":"0","data":"x","msg":"","success":true})", false},
        ReplyCase{"notJson", "<html>busy</html>", false}, ReplyCase{"topLevelArray", "[1,2]", false}),
    [](const auto& info) { return std::string(info.param.name); });

TEST(StrictReplyTest, EmptyOrNoTextIsNoRecord) {
    EXPECT_FALSE(ReadReply<WalletLoginResult>(std::string()).has_value());
    EXPECT_FALSE(ReadReply<WalletLoginResult>(std::nullopt).has_value());
}

TEST(StrictReplyTest, Int32DataRefusesWhatOnlyFitsSixtyFourBits) {
    EXPECT_TRUE(ReadReply<ModifyNameResult>(std::string(R"({"data":2147483647,"success":true})")).has_value());
    // 2147483648 is one above the 32-bit maximum; the record is refused instead of carrying a
    // truncated number.
    EXPECT_FALSE(ReadReply<ModifyNameResult>(std::string(R"({"data":2147483648,"success":true})")).has_value());
}

// A missing member takes the default of its own field, and these differ: email becomes an empty
// text while code stays without a value, quality becomes -1 and success false. Callers therefore
// cannot treat empty and absent alike.
TEST(StrictReplyTest, MissingMembersTakeTheirDeclaredDefaults) {
    const auto login = ReadReply<WalletLoginResult>(std::string(R"({"data":{"token":"t"},"success":true})"));
    ASSERT_TRUE(login && login->data);
    EXPECT_EQ(login->data->email, std::optional<std::string>(""));
    EXPECT_EQ(login->data->userName, std::optional<std::string>(""));
    EXPECT_FALSE(login->code.has_value());
    EXPECT_FALSE(login->data->walletAddress.has_value());

    const auto hippos = ReadReply<NFTSMyHipposResult>(std::string(R"({"data":[{"id":3}],"success":true})"));
    ASSERT_TRUE(hippos && hippos->data && hippos->data->size() == 1);
    const NFTSData& hippo = hippos->data->front();
    EXPECT_EQ(hippo.quality, -1);
    EXPECT_EQ(hippo.type, -1);
    EXPECT_EQ(hippo.createTime, -1);

    const auto assets = ReadReply<WithdrawAssetsBalanceResult>(std::string(R"({"data":[{"assetsType":"ZEP"}]})"));
    ASSERT_TRUE(assets && assets->data);
    EXPECT_EQ(assets->data->front().balance, std::optional<std::string>(""));
    EXPECT_EQ(assets->data->front().toUsd, std::optional<std::string>(""));
    EXPECT_FALSE(assets->data->front().icon.has_value());
    EXPECT_FALSE(assets->success);
}

TEST(StrictReplyTest, AnUnreadableNestedElementRefusesTheWholeList) {
    // The first element is fine, but the id "2" of the second is a text. No shortened list is
    // returned.
    const char* text = R"({"data":[{"id":1},{"id":"2"}],"success":true})";
    EXPECT_FALSE(ReadReply<NFTSMyHipposResult>(std::string(text)).has_value());
}

}  // namespace
