/*
 * Checks both outputs of the log: an in-memory tail bounded by line count and by bytes of text,
 * and a file bounded by size that moves aside when full. The tests share the static state of Log,
 * so the fixture clears the tail around each test and ends by passing an empty path to SetFile. A
 * test that reads its file back closes it that way first, inside its own body.
 */
#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>
#include <string>

#include "engine/core/Log.h"
#include "support/TempFolder.h"

namespace {

using engine::Log;

struct LogTail : ::testing::Test {
    // Debug lines stay off stderr; the file is closed again so later tests log nowhere.
    void SetUp() override { Log::ClearMemory(); }
    // Runs even when an ASSERT has ended a test early, so a file set there does not stay in use
    // for the next test.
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
    // A line has kTailBytes / 4 characters plus a digit, so four of them pass the bound and three
    // fit: 3, 4 and 5 remain.
    for (int i = 0; i < 6; ++i) Log::Debug(std::to_string(i) + quarter);
    ASSERT_EQ(Log::Lines().size(), 3u) << "four such lines are just over the bound";
    EXPECT_EQ(Log::Lines().front().text[0], '3');
    EXPECT_EQ(Log::Lines().back().text[0], '5');

    // A line longer than the whole bound drops the others but stays itself until the next line
    // pushes it out.
    const std::string huge(Log::kTailBytes + 1, 'y');
    Log::Debug(huge);
    ASSERT_EQ(Log::Lines().size(), 1u);
    EXPECT_EQ(Log::Lines().back().text.size(), huge.size());
    Log::Debug("after");
    ASSERT_EQ(Log::Lines().size(), 1u);
    EXPECT_EQ(Log::Lines().back().text, "after");
}

TEST_F(LogTail, AFullFileMovesAsideAndANewOneStarts) {
    TempFolder folder;
    const std::filesystem::path file = folder / "run.log";
    const std::filesystem::path old = folder / "run.log.1";
    folder.Write("run.log.1", "from an earlier run\n");
    ASSERT_TRUE(Log::SetFile(file, 1000));
    const std::string text(90, 'x');  // "[debug] " + text + newline: 99 bytes a line
    for (int i = 0; i < 25; ++i) Log::Debug(std::string(1, char('A' + i)) + text);
    EXPECT_TRUE(Log::SetFile({}));

    EXPECT_LE(std::filesystem::file_size(file), 1000u);
    EXPECT_LE(std::filesystem::file_size(old), 1000u);
    std::ifstream current(file);
    std::string first;
    std::getline(current, first);
    EXPECT_EQ(first, "[debug] U" + text) << "lines 20 to 24 are in the new file";
    std::ifstream previous(old);
    std::getline(previous, first);
    EXPECT_EQ(first, "[debug] K" + text) << "lines 10 to 19 replaced the oldest file";
    const auto private_ = std::filesystem::perms::owner_read | std::filesystem::perms::owner_write;
    EXPECT_EQ(std::filesystem::status(file).permissions() & std::filesystem::perms::mask, private_);
    EXPECT_EQ(std::filesystem::status(old).permissions() & std::filesystem::perms::mask, private_);
}

TEST_F(LogTail, AnExistingFileCountsTowardsTheBoundAndLosesItsWideMode) {
    TempFolder folder;
    const std::filesystem::path file = folder.Write("run.log", std::string(950, 'o') + "\n");
    std::filesystem::permissions(file, std::filesystem::perms::all);
    ASSERT_TRUE(Log::SetFile(file, 1000));
    EXPECT_EQ(std::filesystem::status(file).permissions() & std::filesystem::perms::mask,
              std::filesystem::perms::owner_read | std::filesystem::perms::owner_write);
    // The prefix takes 8 bytes, the text 90 and the newline 1: 951 + 99 is over 1000, so the old
    // content moves aside before this line is written.
    Log::Debug(std::string(90, 'n'));
    EXPECT_TRUE(Log::SetFile({}));
    EXPECT_EQ(std::filesystem::file_size(folder / "run.log.1"), 951u);
    EXPECT_EQ(std::filesystem::file_size(file), 99u);
}

}  // namespace
