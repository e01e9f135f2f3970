/*
 * Checks that ReadStrict either fills a whole record or gives none. JSON text goes in, the record
 * type's Fields() says which members are known, and one known member of the wrong kind or range
 * empties the result while Error receives its path and a message. Unknown and missing members are
 * no errors. A table holds the refusals, and the single tests after it cover accepted values,
 * defaults, null, envelopes and input that is already a parsed document.
 */
#include <gtest/gtest.h>

#include <limits>

#include "TestRecords.h"

namespace engine::json::testing {
namespace {

struct Refusal {
    // Becomes part of the gtest test name, so it must be unique in the table and hold just
    // letters, digits and underscores.
    const char* label;
    const char* text;
    const char* path;  // member path of the first error
};

class StrictRefusalTest : public ::testing::TestWithParam<Refusal> {};

// An empty path is a valid expectation: it means the fault lies in the document itself, such as
// broken JSON or a top level that is not an object. The message must be filled in that case too.
TEST_P(StrictRefusalTest, WholeReadGivesNoneAndNamesTheMember) {
    Error error;
    const auto record = ReadStrict<TaskRecord>(std::string_view(GetParam().text), &error);
    EXPECT_FALSE(record.has_value());
    EXPECT_EQ(error.path, GetParam().path) << error.Text();
    EXPECT_FALSE(error.message.empty());
}

// Range rows sit one step outside the type: 2147483648 for int32, 256 for uint8, 128 for the int8
// behind Quality, 18446744073709551616 for uint64. 4294967296 is 2^32, which a plain cast to int32
// would turn into 0. 1.0 and 1e2 are refused for an integer because the token's form counts, not
// its value. List positions in paths start at 0, so the 2.5 in [1,2.5] is efficiency[1]. In the
// last row id comes before count both in the text and in Fields().
INSTANTIATE_TEST_SUITE_P(
    Table, StrictRefusalTest,
    ::testing::Values(
        Refusal{"NotJson", R"({"id":)", ""}, Refusal{"Empty", "", ""}, Refusal{"TopLevelArray", "[1,2]", ""},
        Refusal{"TopLevelNull", "null", ""}, Refusal{"TopLevelString", R"("text")", ""},
        Refusal{"TextAsNumber", R"({"name":5})", "name"}, Refusal{"NullForInteger", R"({"id":null})", "id"},
        Refusal{"Fraction", R"({"id":1.5})", "id"}, Refusal{"FloatTokenForInteger", R"({"id":1.0})", "id"},
        Refusal{"ExponentForInteger", R"({"id":1e2})", "id"}, Refusal{"TrueForInteger", R"({"id":true})", "id"},
        Refusal{"TextForInteger", R"({"id":"5"})", "id"},
        Refusal{"Int32AboveRange", R"({"count":2147483648})", "count"},
        Refusal{"Int32BelowRange", R"({"count":-2147483649})", "count"},
        Refusal{"Int32Wraps", R"({"count":4294967296})", "count"},
        Refusal{"Uint8AboveRange", R"({"small":256})", "small"}, Refusal{"NegativeForUnsigned", R"({"big":-1})", "big"},
        Refusal{"BeyondUint64", R"({"big":18446744073709551616})", "big"},
        Refusal{"Int64AboveRange", R"({"id":9223372036854775808})", "id"},
        Refusal{"EnumOutOfRange", R"({"quality":128})", "quality"},
        Refusal{"NullForBoolean", R"({"done":null})", "done"}, Refusal{"NumberForBoolean", R"({"done":1})", "done"},
        Refusal{"NullForFloat", R"({"ratio":null})", "ratio"}, Refusal{"FloatOutOfRange", R"({"ratio":1e39})", "ratio"},
        Refusal{"BooleanForFloat", R"({"ratio":true})", "ratio"}, Refusal{"ObjectForText", R"({"title":{}})", "title"},
        Refusal{"ObjectForList", R"({"subTasks":{}})", "subTasks"},
        Refusal{"ListElement", R"({"efficiency":[1,2.5]})", "efficiency[1]"},
        Refusal{"NestedInList", R"({"subTasks":[{"id":1},{"id":"x"}]})", "subTasks[1].id"},
        Refusal{"NestedObject", R"({"main":{"id":2.5}})", "main.id"},
        Refusal{"ArrayForObject", R"({"main":[]})", "main"},
        Refusal{"FirstErrorWins", R"({"id":true,"count":0.5})", "id"}),
    [](const auto& info) { return std::string(info.param.label); });

TEST(StrictRead, EveryKindReadsItsValue) {
    // Integers sit at the ends of their ranges to show that these are still accepted, and ratio
    // gets the integer token 2, which a float member takes although an integer member refuses 1.0.
    const auto record = ReadStrict<TaskRecord>(std::string_view(
        R"({"name":"Zoë","id":-9223372036854775808,"count":-2147483648,"small":255,)"
        R"("big":18446744073709551615,"done":true,"ratio":2,"amount":0.25,"title":"t","quality":6,)"
        R"("efficiency":[3,8],"subTasks":[{"id":1,"name":null},{"id":2}],"main":{"name":"m"},"extra":{"k":[1]}})"));
    // ASSERT stops the test here, as reading through an empty optional below would be undefined.
    ASSERT_TRUE(record.has_value());
    EXPECT_EQ(record->name, "Zoë");
    EXPECT_EQ(record->id, std::numeric_limits<std::int64_t>::min());
    EXPECT_EQ(record->count, std::numeric_limits<std::int32_t>::min());
    EXPECT_EQ(record->small, 255);
    EXPECT_EQ(record->big, std::numeric_limits<std::uint64_t>::max());
    EXPECT_TRUE(record->done);
    EXPECT_FLOAT_EQ(record->ratio, 2.0f);
    EXPECT_DOUBLE_EQ(record->amount, 0.25);
    EXPECT_EQ(record->quality, Quality::Mythology);
    EXPECT_EQ(record->efficiency, (std::vector<std::int64_t>{3, 8}));
    // The first name is an explicit null and the second is absent; both end as nullopt.
    EXPECT_EQ(record->subTasks, (std::vector<SubTask>{{1, std::nullopt}, {2, std::nullopt}}));
    ASSERT_TRUE(record->main.has_value());
    // The text for main holds just a name, so id keeps the -1 from SubTask's initializer.
    EXPECT_EQ(record->main->id, -1);
    EXPECT_EQ(record->main->name, "m");
    EXPECT_EQ(record->extra, nlohmann::json::parse(R"({"k":[1]})"));
}

TEST(StrictRead, MissingMembersKeepConstructionDefaultsAndExtrasAreSkipped) {
    // "ID" holds true, which would fail the read if it were matched to the integer id, so success
    // shows that it was skipped. The null inside the unknown list is not judged either.
    const auto record = ReadStrict<TaskRecord>(std::string_view(R"({"unknown":[{"x":null}],"Id":5,"ID":true})"));
    ASSERT_TRUE(record.has_value());
    EXPECT_EQ(*record, TaskRecord{});  // names are case-sensitive: "Id" is not "id"
}

TEST(StrictRead, NullIsNoneForTextListsAndObjects) {
    const auto record = ReadStrict<TaskRecord>(
        std::string_view(R"({"name":null,"title":null,"subTasks":null,"main":null,"extra":null})"));
    ASSERT_TRUE(record.has_value());
    EXPECT_EQ(record->name, std::nullopt);
    // A plain string has no empty state of its own, so null gives "". That differs from a missing
    // title, which keeps "untitled".
    EXPECT_EQ(record->title, "");
    EXPECT_TRUE(record->subTasks.empty());
    EXPECT_EQ(record->main, std::nullopt);
    EXPECT_TRUE(record->extra.is_null());
}

// The template argument of Envelope decides how data is read: optional text, integer, list or
// optional object. Members left out of the shorter replies, such as code, do not stop the read.
TEST(StrictRead, EnvelopeDataOfEachShape) {
    const auto text = ReadStrict<Envelope<std::optional<std::string>>>(
        std::string_view(R"({"code":"0","data":"0xabc","msg":"ok","success":true})"));
    ASSERT_TRUE(text.has_value());
    EXPECT_EQ(text->data, "0xabc");
    EXPECT_TRUE(text->success);

    const auto amount = ReadStrict<Envelope<std::int64_t>>(std::string_view(R"({"data":120,"success":true})"));
    ASSERT_TRUE(amount.has_value());
    EXPECT_EQ(amount->data, 120);

    const auto list = ReadStrict<Envelope<std::vector<SubTask>>>(std::string_view(R"({"data":[{"id":4}]})"));
    ASSERT_TRUE(list.has_value());
    EXPECT_EQ(list->data, (std::vector<SubTask>{{4, std::nullopt}}));

    const auto object = ReadStrict<Envelope<std::optional<SubTask>>>(std::string_view(R"({"data":{"id":4}})"));
    ASSERT_TRUE(object.has_value());
    EXPECT_EQ(object->data, (SubTask{4, std::nullopt}));
}

// A failure reply may omit data and still be readable. The outer optional tells whether the text
// fitted the record, while success carries the answer of the reply, so a caller needs both.
TEST(StrictRead, MissingDataKeepsItsDefault) {
    const auto record = ReadStrict<Envelope<std::optional<SubTask>>>(
        std::string_view(R"({"code":"SD071","msg":"no","success":false})"));
    ASSERT_TRUE(record.has_value());
    EXPECT_EQ(record->code, "SD071");
    EXPECT_EQ(record->data, std::nullopt);
    EXPECT_FALSE(record->success);
}

TEST(StrictRead, CodeAsNumberMakesTheReplyUnreadable) {
    Error error;
    EXPECT_FALSE(
        ReadStrict<Envelope<std::int64_t>>(std::string_view(R"({"code":200,"data":1,"success":true})"), &error));
    // Text() joins the member path and the message with a colon.
    EXPECT_EQ(error.Text(), "code: expected a string");
}

// A bool cannot stand for "none", so null is refused here, whereas code or msg would accept it.
TEST(StrictRead, NullForSuccessMakesTheReplyUnreadable) {
    EXPECT_FALSE(ReadStrict<Envelope<std::int64_t>>(std::string_view(R"({"success":null})")).has_value());
}

// The overload for a parsed document applies the same rules: a good id does not save the record
// when count is a fraction.
TEST(StrictRead, ReadsFromADocument) {
    const auto document = nlohmann::json::parse(R"({"id":7,"count":1.5})");
    Error error;
    EXPECT_FALSE(ReadStrict<TaskRecord>(document, &error).has_value());
    EXPECT_EQ(error.path, "count");
    const auto good = ReadStrict<TaskRecord>(nlohmann::json::parse(R"({"id":7})"));
    ASSERT_TRUE(good.has_value());
    EXPECT_EQ(good->id, 7);
}

TEST(StrictRead, NotJsonSaysSo) {
    Error error;
    // The byte 0xFF cannot occur in UTF-8, so the parser rejects text whose brackets and quotes
    // are otherwise well formed. An ordinary literal is used because a raw one would not turn \xFF
    // into that byte.
    EXPECT_FALSE(ReadStrict<TaskRecord>(std::string_view("{\"name\":\"a\xFF\"}"), &error).has_value());
    EXPECT_NE(error.message.find("not JSON"), std::string::npos) << error.message;
}

}  // namespace
}  // namespace engine::json::testing
