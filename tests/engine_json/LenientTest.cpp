/*
 * Checks the lenient reader and writer on records, with the strict reader as a second opinion on
 * what was written. The lenient reader works on an existing object: missing and null members keep
 * their values, unknown ones are ignored, and a bad member is reported while reading goes on. The
 * writer puts out compact text in the order of the field list. TaskRecord and SubTask come from
 * the included test records; SaveData is a small record of its own.
 */
#include <gtest/gtest.h>

#include <limits>
#include <memory>

#include "TestRecords.h"

namespace engine::json::testing {
namespace {

// The defaults differ from member to member, so a value that was reset can be told from one that
// was kept.
struct SaveData {
    std::int32_t startMoney = 1;
    std::int64_t money = 0;
    std::int32_t level = 1;

    static constexpr auto Fields() {
        return json::Fields(Field("startMoney", &SaveData::startMoney), Field("money", &SaveData::money),
                            Field("level", &SaveData::level));
    }
};

TEST(LenientWrite, FieldsInDeclarationOrderWithoutWhiteSpace) {
    EXPECT_EQ(WriteLenient(SaveData{}), R"({"startMoney":1,"money":0,"level":1})");
}

TEST(LenientWrite, EveryKindInItsCompactForm) {
    TaskRecord record;  // name stays none
    // Written as 0.1, the short form for a float; widened to double first, it would show digits
    // such as 0.10000000149.
    record.ratio = 0.1f;
    record.amount = 1e-7;
    record.quality = Quality::Mythology;
    record.efficiency = {1, -2};
    record.subTasks = {{3, "a"}};
    // The keys come out as a, b although the text has b first, because nlohmann::json keeps object
    // members sorted by key.
    record.extra = nlohmann::json::parse(R"({"b":1,"a":[true]})");
    EXPECT_EQ(WriteLenient(record),
              R"({"name":null,"id":-1,"count":0,"small":0,"big":0,"done":false,"ratio":0.1,"amount":1e-07,)"
              R"("title":"untitled","quality":6,"efficiency":[1,-2],"subTasks":[{"id":3,"name":"a"}],)"
              R"("main":null,"extra":{"a":[true],"b":1}})");
}

TEST(LenientWrite, TextKeepsUtf8AndEscapesOnlyWhatJsonNeeds) {
    TaskRecord record;
    record.title = "Zürich 東京 🦛 \"q\" \\ \n\t\x01";
    const std::string text = WriteLenient(record);
    EXPECT_NE(text.find(R"("title":"Zürich 東京 🦛 \"q\" \\ \n\t\u0001")"), std::string::npos) << text;
    const auto back = ReadStrict<TaskRecord>(std::string_view(text));
    ASSERT_TRUE(back.has_value());
    EXPECT_EQ(back->title, record.title);
}

TEST(LenientWrite, InvalidUtf8BecomesReplacementSoTheTextParses) {
    TaskRecord record;
    // The literal is split because a hex escape takes in all hex digits that follow it, and the
    // letter b is one.
    record.title =
        "a\xFF"
        "b\xC3";  // stray byte, then a cut sequence
    // Puts a bad byte inside the free JSON value too, which has to be repaired just like a text
    // member.
    record.extra = std::string("c\xFE");
    const std::string text = WriteLenient(record);
    const auto back = ReadStrict<TaskRecord>(std::string_view(text));
    ASSERT_TRUE(back.has_value()) << text;
    // Each bad sequence turns into one U+FFFD, which is EF BF BD in UTF-8.
    EXPECT_EQ(back->title,
              "a\xEF\xBF\xBD"
              "b\xEF\xBF\xBD");
}

TEST(RoundTrip, WrittenRecordsReadBackEqualWithBothReaders) {
    // The values sit at the edges: the largest 64-bit integer cannot pass through a double
    // unchanged, and 0.1 + 0.2 needs 17 digits to come back as the same double.
    const TaskRecord record{.name = "hippo",
                            .id = std::numeric_limits<std::int64_t>::min(),
                            .big = std::numeric_limits<std::uint64_t>::max(),
                            .done = true,
                            .ratio = 3.4028235e38f,  // the largest float
                            .amount = 0.1 + 0.2,
                            .subTasks = {{1, std::nullopt}, {2, "two"}},
                            .main = SubTask{5, "five"},
                            .extra = nlohmann::json::parse(R"([1,"x",null])")};
    const std::string text = WriteLenient(record);

    const auto strict = ReadStrict<TaskRecord>(std::string_view(text));
    ASSERT_TRUE(strict.has_value()) << text;
    EXPECT_EQ(*strict, record);

    // Starts from a default record, so an equal result means that the members differing from their
    // defaults were in the text.
    TaskRecord lenient;
    ASSERT_TRUE(ReadLenient(std::string_view(text), lenient));
    EXPECT_EQ(lenient, record);
}

TEST(LenientRead, MissingMembersKeepValuesAndExtrasAreIgnored) {
    SaveData save;
    // Both values differ from the defaults: money shows that a missing member is kept, level that
    // a present one is replaced.
    save.money = 77;
    save.level = 9;
    Error error;
    ASSERT_TRUE(ReadLenient(std::string_view(R"({"level":3,"unknown":{"a":1}})"), save, &error)) << error.Text();
    EXPECT_EQ(save.startMoney, 1);
    EXPECT_EQ(save.money, 77);
    EXPECT_EQ(save.level, 3);
}

TEST(LenientRead, NullKeepsValuesAndIntegralFloatsFitIntegers) {
    TaskRecord record;
    record.id = 42;
    record.done = true;
    record.main = SubTask{8, "kept"};
    // The 2.0 has no fraction and is taken as 2. The nested main is updated in place, so its id
    // changes while its name stays.
    ASSERT_TRUE(ReadLenient(std::string_view(R"({"id":null,"done":null,"count":2.0,"main":{"id":9}})"), record));
    EXPECT_EQ(record.id, 42);
    EXPECT_TRUE(record.done);
    EXPECT_EQ(record.count, 2);
    EXPECT_EQ(record.main, (SubTask{9, "kept"}));
}

struct LenientError {
    const char* label;
    const char* text;
    const char* path;
};

class LenientErrorTest : public ::testing::TestWithParam<LenientError> {};

// Each text has one or more bad members and a good amount of 4.5, so the path shows what was
// reported and amount shows that reading went on.
TEST_P(LenientErrorTest, ReportsTheMemberAndReadsTheRest) {
    TaskRecord record;
    Error error;
    EXPECT_FALSE(ReadLenient(std::string_view(GetParam().text), record, &error));
    EXPECT_EQ(error.path, GetParam().path) << error.Text();
    EXPECT_EQ(record.amount, 4.5) << "members after the error are still read";
}

// Paths count list elements from 0, and an empty {} as an element is no error. With two bad
// members the first one, name, is reported, not title. The labels become test names, so they hold
// letters only.
INSTANTIATE_TEST_SUITE_P(
    Table, LenientErrorTest,
    ::testing::Values(LenientError{"Fraction", R"({"count":2.5,"amount":4.5})", "count"},
                      LenientError{"OutOfRange", R"({"small":-1,"amount":4.5})", "small"},
                      LenientError{"IntegralFloatOutOfRange", R"({"count":3e9,"amount":4.5})", "count"},
                      LenientError{"TrueForInteger", R"({"id":true,"amount":4.5})", "id"},
                      LenientError{"TextForBoolean", R"({"done":"yes","amount":4.5})", "done"},
                      LenientError{"ListElement", R"({"efficiency":[1,"x",3],"amount":4.5})", "efficiency[1]"},
                      LenientError{"Nested", R"({"subTasks":[{},{"name":7}],"amount":4.5})", "subTasks[1].name"},
                      LenientError{"FirstOfTwo", R"({"name":1,"amount":4.5,"title":2})", "name"}),
    [](const auto& info) { return std::string(info.param.label); });

TEST(LenientRead, ValueThatFailsKeepsTheOldOne) {
    TaskRecord record;
    record.count = 5;
    record.efficiency = {1, 2};
    // Both members have the wrong kind of value, a text for a number and an object for a list, and
    // the list must not be emptied by the failed read.
    EXPECT_FALSE(ReadLenient(std::string_view(R"({"count":"many","efficiency":{}})"), record));
    EXPECT_EQ(record.count, 5);
    EXPECT_EQ(record.efficiency, (std::vector<std::int64_t>{1, 2}));
}

TEST(LenientRead, TextThatIsNotAnObjectIsAnError) {
    SaveData save;
    Error error;
    EXPECT_FALSE(ReadLenient(std::string_view("[1]"), save, &error));
    EXPECT_EQ(error.message, "expected an object");
    // This text breaks off in the middle, so parsing itself fails. The same Error is passed again
    // and must now hold the new message; only a part of it is compared.
    EXPECT_FALSE(ReadLenient(std::string_view("{\"level\":"), save, &error));
    EXPECT_NE(error.message.find("not JSON"), std::string::npos);
    EXPECT_EQ(save.level, 1);
}

TEST(LenientRead, TopLevelListOfRecords) {
    std::vector<SubTask> tasks;
    // The outermost value may also be a list. An element without a name gets an empty optional.
    ASSERT_TRUE(ReadLenient(std::string_view(R"([{"id":1001},{"id":1002,"name":"tip"}])"), tasks));
    EXPECT_EQ(tasks, (std::vector<SubTask>{{1001, std::nullopt}, {1002, "tip"}}));
}

}  // namespace
}  // namespace engine::json::testing
