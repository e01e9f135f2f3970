#include <gtest/gtest.h>

#include <fstream>
#include <string>

#include "engine/core/Log.h"
#include "support/TempFolder.h"

namespace {

using engine::Log;

struct LogTail : ::testing::Test {
    // Debug lines stay off stderr; the file is closed again so later tests log nowhere.
    void SetUp() override { Log::ClearMemory(); }
    void TearDown() override {
        EXPECT_TRUE(Log::SetFile({}));
        Log::ClearMemory();
    }
};

TEST_F(LogTail, KeepsTheNewestLinesWhileTheFileGetsEveryLine) {
    TempFolder folder;
    ASSERT_TRUE(Log::SetFile(folder / "run.log"));
    const size_t total = Log::kTailLines + 50;
    for (size_t i = 0; i < total; ++i) Log::Debug("line " + std::to_string(i));
    ASSERT_EQ(Log::Lines().size(), Log::kTailLines);
    EXPECT_EQ(Log::Lines().front().text, "line 50");
    EXPECT_EQ(Log::Lines().back().text, "line " + std::to_string(total - 1));
    EXPECT_FALSE(Log::Contains("line 0")) << "the oldest lines have left the tail";
    EXPECT_TRUE(Log::SetFile({}));
    std::ifstream in(folder / "run.log");
    size_t lines = 0;
    for (std::string line; std::getline(in, line);) ++lines;
    EXPECT_EQ(lines, total);
}

TEST_F(LogTail, LongLinesAreBoundedByTheirTextAndTheNewestIsAlwaysKept) {
    const std::string quarter(Log::kTailBytes / 4, 'x');
    for (int i = 0; i < 6; ++i) Log::Debug(std::to_string(i) + quarter);
    ASSERT_EQ(Log::Lines().size(), 3u) << "four such lines are just over the bound";
    EXPECT_EQ(Log::Lines().front().text[0], '3');
    EXPECT_EQ(Log::Lines().back().text[0], '5');

    const std::string huge(Log::kTailBytes + 1, 'y');
    Log::Debug(huge);
    ASSERT_EQ(Log::Lines().size(), 1u);
    EXPECT_EQ(Log::Lines().back().text.size(), huge.size());
    Log::Debug("after");
    ASSERT_EQ(Log::Lines().size(), 1u);
    EXPECT_EQ(Log::Lines().back().text, "after");
}

}  // namespace
