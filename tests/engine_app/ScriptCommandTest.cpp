/*
 * Checks command lines against the table of standard script commands without an application, so
 * nothing is run. A line is first split by ScriptLine, and Check then answers with an empty string
 * or with the complaint about its words. The last test adds a command of its own to show that the
 * table can be extended.
 */
#include "engine/app/ScriptCommandTable.h"
#include "engine/app/StandardScriptCommands.h"

#include <gtest/gtest.h>

#include "engine/app/ScriptLine.h"

namespace engine {
namespace {

struct CheckCase {
    const char* line;
    bool accepted;
};

class StandardCommandCheck : public ::testing::TestWithParam<CheckCase> {};

TEST_P(StandardCommandCheck, AcceptsOnlyWellFormedArguments) {
    ScriptCommandTable table;
    AddStandardScriptCommands(table);
    // The split must succeed first, so that a refused case is refused by the table and not for its
    // quoting.
    const ScriptLine line = ScriptLine::Parse(1, GetParam().line);
    ASSERT_EQ(line.error, "");
    EXPECT_EQ(table.Check(line.words).empty(), GetParam().accepted) << table.Check(line.words);
}

// The limits are tried from both sides. 876600 hours are 100 years of 365.25 days, so 876601 is
// one hour too many in either reading of the limit, and 1e15 seconds is still accepted while 1e17
// is not. 1e400 does not fit a double at all. A key may have ctrl and shift before it in upper or
// lower case, each at most once, and a key name must follow. Counts such as frames have to be
// whole, while wait takes fractions and 0.
INSTANTIATE_TEST_SUITE_P(
    Cases, StandardCommandCheck,
    ::testing::Values(
        CheckCase{"wait 0.05", true}, CheckCase{"wait 0", true}, CheckCase{"wait -1", false},
        CheckCase{"wait abc", false}, CheckCase{"wait", false}, CheckCase{"wait 1 2", false},
        CheckCase{"wait 1e400", false}, CheckCase{"frames 3", true}, CheckCase{"frames 1.5", false},
        CheckCase{"frames -2", false}, CheckCase{"wait-for A/B", true}, CheckCase{"wait-for A|B 5", true},
        CheckCase{"wait-gone A x", false}, CheckCase{"click A", true}, CheckCase{"tap 10 20.5", true},
        CheckCase{"tap 10", false}, CheckCase{"release", true}, CheckCase{"release 1", false},
        CheckCase{"type A \"x\"", true}, CheckCase{"type A", false}, CheckCase{"key Backspace", true},
        CheckCase{"key ctrl+a", true}, CheckCase{"key shift+Left", true}, CheckCase{"key CTRL+SHIFT+z", true},
        CheckCase{"key Bogus", false}, CheckCase{"key ctrl+", false}, CheckCase{"key alt+a", false},
        CheckCase{"key ctrl+ctrl+a", false}, CheckCase{"key", false}, CheckCase{"text \"x\"", true},
        CheckCase{"text", false}, CheckCase{"back", true}, CheckCase{"back now", false},
        CheckCase{"expect-children A 3", true}, CheckCase{"expect-children A three", false}, CheckCase{"dump", true},
        CheckCase{"dump-json A", true}, CheckCase{"net on", true}, CheckCase{"net maybe", false},
        CheckCase{"clock +3", true}, CheckCase{"clock -1.5", true}, CheckCase{"clock ++3", false},
        CheckCase{"screenshot out.png", true}, CheckCase{"wheel 10 20 -3", true}, CheckCase{"wheel 10 20 0.5", true},
        CheckCase{"wheel 10 20", false}, CheckCase{"wheel 10 20 down", false}, CheckCase{"expect-visible A/B", true},
        CheckCase{"expect-hidden", false}, CheckCase{"jump 3", false},
        // Seconds whose frames do not fit the frame counter, and clock shifts past 100 years.
        CheckCase{"wait 1e300", false}, CheckCase{"wait-for A 1e300", false}, CheckCase{"wait-gone A 1e17", false},
        CheckCase{"wait inf", false}, CheckCase{"wait nan", false}, CheckCase{"wait 1e15", true},
        CheckCase{"clock 876600", true}, CheckCase{"clock -876600", true}, CheckCase{"clock 876601", false},
        CheckCase{"clock 2000000000000", false}, CheckCase{"clock inf", false}));

TEST(ScriptCommandTable, LaterCommandsJoinTheSameTable) {
    ScriptCommandTable table;
    AddStandardScriptCommands(table);
    // The name has to be unknown at first, or the empty answer after Add would prove nothing.
    ASSERT_NE(table.Check({"expect-widget", "k", "v"}), "");
    // An entry is a name, its arguments and a handler. The argument names serve as the usage text
    // too, which is why the quotes around VALUE are written into the name.
    table.Add({"expect-widget",
               {ScriptArg::Text("KEY"), ScriptArg::Text("\"VALUE\"")},
               [](Application&, const ScriptArgs&) { return ScriptResult::Ok(); }});
    EXPECT_EQ(table.Check({"expect-widget", "k", "v"}), "");
    EXPECT_EQ(table.Check({"expect-widget", "k"}), "usage: expect-widget KEY \"VALUE\"");
    EXPECT_EQ(table.Check({"expect-pref", "k", "v"}), "") << "the storage commands are standard";
}

}  // namespace
}  // namespace engine
