/*
 * Records one event in a temporary folder and checks that the journal file has content and grants
 * exactly read and write to its owner.
 */
#include "sdk/EventJournal.h"

#include <gtest/gtest.h>

#include <filesystem>

#include "support/TempFolder.h"

namespace {

TEST(EventJournal, ItsFileIsTheOwnersOnly) {
    TempFolder folder;
    EventJournal journal;
    ASSERT_TRUE(journal.SetDataDir(folder.path()));
    journal.Record("product", "custom NFT:Login");
    // Size and mode are read only after the journal has been pointed away from the folder.
    ASSERT_TRUE(journal.SetDataDir({}));
    const std::filesystem::path file = folder / EventJournal::kFileName;
    EXPECT_GT(std::filesystem::file_size(file), 0u);
    EXPECT_EQ(std::filesystem::status(file).permissions() & std::filesystem::perms::mask,
              std::filesystem::perms::owner_read | std::filesystem::perms::owner_write);
}

}  // namespace
