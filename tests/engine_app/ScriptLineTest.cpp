/*
 * Checks how ScriptLine::Parse splits one line into words, keeps an echo of it and reports bad
 * quoting. A good line gives words and a tidied text; a refused one gives an error and no words.
 * Blank lines and comments are good lines with no words.
 */
#include "engine/app/ScriptLine.h"

#include <gtest/gtest.h>

namespace engine {
namespace {

struct SplitCase {
    const char* line;
    std::vector<std::string> words;
    const char* text;  // echoed form
};

class ScriptLineSplit : public ::testing::TestWithParam<SplitCase> {};

TEST_P(ScriptLineSplit, SplitsIntoWords) {
    const SplitCase& c = GetParam();
    const ScriptLine line = ScriptLine::Parse(7, c.line);
    EXPECT_EQ(line.error, "");
    EXPECT_EQ(line.words, c.words);
    EXPECT_EQ(line.text, c.text);
    // The number is passed through as given, for use in answers about the line.
    EXPECT_EQ(line.number, 7);
}

// An empty pair of quotes is a word of its own, so type can clear a field. A # starts a comment
// only at the start of a word outside quotes, and the carriage return of a Windows line end is
// dropped.
INSTANTIATE_TEST_SUITE_P(
    Cases, ScriptLineSplit,
    ::testing::Values(
        SplitCase{"", {}, ""}, SplitCase{"   \t ", {}, ""}, SplitCase{"# a comment", {}, ""},
        SplitCase{"  wait 1.5  ", {"wait", "1.5"}, "wait 1.5"},
        SplitCase{"wait 2 # then more", {"wait", "2"}, "wait 2"},
        // "#" inside a word is part of a path, not a comment.
        SplitCase{"click A/B#1/C", {"click", "A/B#1/C"}, "click A/B#1/C"},
        SplitCase{"expect-text A \"two words\"", {"expect-text", "A", "two words"}, "expect-text A \"two words\""},
        SplitCase{"type A \"\"", {"type", "A", ""}, "type A \"\""},
        SplitCase{R"(expect-text A "say \"hi\" \\ ok")",
                  {"expect-text", "A", R"(say "hi" \ ok)"},
                  R"(expect-text A "say \"hi\" \\ ok")"},
        SplitCase{
            "expect-log \"# not a comment\"", {"expect-log", "# not a comment"}, "expect-log \"# not a comment\""},
        SplitCase{
            "expect-text A \"Привет, 世界\"", {"expect-text", "A", "Привет, 世界"}, "expect-text A \"Привет, 世界\""},
        SplitCase{"wait 1\r", {"wait", "1"}, "wait 1"}));

class ScriptLineRefused : public ::testing::TestWithParam<const char*> {};

TEST_P(ScriptLineRefused, ReportsAnError) {
    const ScriptLine line = ScriptLine::Parse(1, GetParam());
    EXPECT_NE(line.error, "");
    // The words before the bad one are dropped as well, and the line does not count as blank, so
    // it cannot be passed over like a comment.
    EXPECT_TRUE(line.words.empty());
    EXPECT_FALSE(line.blank());
}

// In order: a quote left open, a backslash before a letter that is no escape, a backslash at the
// very end, text straight after a closing quote, and a quote in the middle of a word.
INSTANTIATE_TEST_SUITE_P(Cases, ScriptLineRefused,
                         ::testing::Values("expect-text A \"open", "expect-text A \"bad \\n escape\"",
                                           "expect-text A \"ends in \\", "expect-text A \"x\"y",
                                           "expect-text A ab\"c\""));

}  // namespace
}  // namespace engine
