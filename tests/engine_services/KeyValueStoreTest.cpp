/*
 * Runs the key-value store against real SQLite files in a temporary folder, closing and reopening
 * it to tell what reached the disk from what was only pending. Set and Delete show at once through
 * Get and reach the file through Flush. Damaged or foreign files are planted before Open, and
 * helpers then inspect the folder and the raw database without going through the store. The last
 * test forks a writer process and kills it at varied moments.
 */
#include "engine/services/KeyValueStore.h"

#include <signal.h>
#include <sqlite3.h>
#include <sys/wait.h>
#include <unistd.h>

#include <gtest/gtest.h>

#include <fstream>
#include <random>

#include "engine/core/Log.h"
#include "support/TempFolder.h"

namespace engine {
namespace {

// Gives the first row of SQLite's own check, "ok" for a sound database. A failed prepare or step
// leaves "cannot open" in place, so no failure can pass for "ok".
std::string IntegrityOf(const std::filesystem::path& file) {
    sqlite3* db = nullptr;
    std::string result = "cannot open";
    if (sqlite3_open_v2(file.c_str(), &db, SQLITE_OPEN_READONLY, nullptr) == SQLITE_OK) {
        sqlite3_stmt* statement = nullptr;
        if (sqlite3_prepare_v2(db, "PRAGMA integrity_check", -1, &statement, nullptr) == SQLITE_OK &&
            sqlite3_step(statement) == SQLITE_ROW) {
            result = reinterpret_cast<const char*>(sqlite3_column_text(statement, 0));
        }
        sqlite3_finalize(statement);
    }
    sqlite3_close(db);
    return result;
}

std::vector<std::filesystem::path> MovedAsideFiles(const std::filesystem::path& dir) {
    std::vector<std::filesystem::path> found;
    for (const auto& entry : std::filesystem::directory_iterator(dir)) {
        const std::string name = entry.path().filename().string();
        // These companions are skipped so that a database moved together with them counts once.
        const bool companion = name.ends_with("-wal") || name.ends_with("-shm");
        if (name.find(".corrupt-") != std::string::npos && !companion) found.push_back(entry.path());
    }
    return found;
}

void WriteFile(const std::filesystem::path& file, const std::string& bytes) {
    std::ofstream(file, std::ios::binary) << bytes;
}

std::string ReadFile(const std::filesystem::path& file) {
    std::ifstream in(file, std::ios::binary);
    return std::string(std::istreambuf_iterator<char>(in), {});
}

TEST(KeyValueStore, WritesAreVisibleAtOnceButStoredOnlyByFlush) {
    TempFolder dir;
    const auto file = dir / "store.sqlite";
    {
        auto store = KeyValueStore::Open(file);
        ASSERT_TRUE(store->IsPersistent());
        store->Set("kept", "1");
        ASSERT_TRUE(store->Flush());
        // Neither write is flushed before the scope ends, so the reopened store must show "1" for
        // kept and nothing for lost: closing does not flush.
        store->Set("kept", "2");
        store->Set("lost", "x");
        EXPECT_EQ(store->Get("kept"), "2");
        EXPECT_EQ(store->Get("lost"), "x");
        EXPECT_TRUE(store->HasUnflushedWrites());
    }
    auto reopened = KeyValueStore::Open(file);
    EXPECT_EQ(reopened->Get("kept"), "1");
    EXPECT_EQ(reopened->Get("lost"), std::nullopt);
}

TEST(KeyValueStore, DeleteHidesTheValueAndIsStoredByFlush) {
    TempFolder dir;
    const auto file = dir / "store.sqlite";
    auto store = KeyValueStore::Open(file);
    store->Set("a", "1");
    store->Set("b", "2");
    ASSERT_TRUE(store->Flush());
    store->Delete("a");
    store->Delete("never-set");
    EXPECT_EQ(store->Get("a"), std::nullopt);
    ASSERT_TRUE(store->Flush());
    EXPECT_FALSE(store->HasUnflushedWrites());
    store.reset();
    auto reopened = KeyValueStore::Open(file);
    EXPECT_EQ(reopened->Get("a"), std::nullopt);
    EXPECT_EQ(reopened->Get("b"), "2");
}

// Keys and values that would break a store that pasted them into SQL.
TEST(KeyValueStore, KeepsAnyTextExactly) {
    TempFolder dir;
    const auto file = dir / "store.sqlite";
    // The nul entry passes its length of 3, since a plain literal would end at the zero byte. The
    // empty value must come back as an empty text, not as none.
    const std::vector<std::pair<std::string, std::string>> entries = {
        {"quote'key", "value'); DROP TABLE kv; --"},
        {"empty", ""},
        {"", "empty key"},
        {"nul", std::string("a\0b", 3)},
        {"utf8", "\xe6\xb2\xb3\xe9\xa9\xac"},
        {"json", R"({"startMoney":1,"money":0,"level":1})"},
    };
    {
        auto store = KeyValueStore::Open(file);
        for (const auto& [key, value] : entries) store->Set(key, value);
        ASSERT_TRUE(store->Flush());
    }
    auto reopened = KeyValueStore::Open(file);
    for (const auto& [key, value] : entries) EXPECT_EQ(reopened->Get(key), value) << key;
}

TEST(KeyValueStore, InMemoryStoreBehavesTheSame) {
    auto store = KeyValueStore::InMemory();
    // Counts as persistent although it has no file: flushes succeed, unlike in the fallback that
    // Open uses for an unreachable path.
    ASSERT_TRUE(store->IsPersistent());
    EXPECT_EQ(store->Get("k"), std::nullopt);
    store->Set("k", "v");
    ASSERT_TRUE(store->Flush());
    store->Set("k", "w");
    EXPECT_EQ(store->Get("k"), "w");
    store->Delete("k");
    ASSERT_TRUE(store->Flush());
    EXPECT_EQ(store->Get("k"), std::nullopt);
}

// An input for the damage test. When bytes is empty, the test builds a real store and spoils that
// instead.
struct DamagedFile {
    std::string name;
    std::string bytes;
};

class KeyValueStoreDamaged : public ::testing::TestWithParam<DamagedFile> {};

TEST_P(KeyValueStoreDamaged, IsMovedAsideWithAnErrorAndTheStoreStartsEmpty) {
    TempFolder dir;
    const auto file = dir / "store.sqlite";
    std::string bytes = GetParam().bytes;
    if (bytes.empty()) {
        // A real store whose pages past the header are overwritten.
        {
            auto store = KeyValueStore::Open(file);
            for (int i = 0; i < 200; ++i) store->Set("key" + std::to_string(i), std::string(100, 'v'));
            ASSERT_TRUE(store->Flush());
        }
        sqlite3* db = nullptr;
        sqlite3_open(file.c_str(), &db);
        // Moves everything from the write-ahead log into the main file, so that the bytes read
        // next hold the whole store.
        sqlite3_exec(db, "PRAGMA wal_checkpoint(TRUNCATE)", nullptr, nullptr, nullptr);
        sqlite3_close(db);
        bytes = ReadFile(file);
        // Every seventh byte from offset 4096 on is changed. SQLite's header at the start stays
        // valid, so the damage cannot be recognised from the header alone.
        for (std::size_t i = 4096; i < bytes.size(); i += 7) bytes[i] = '\x5a';
        // A leftover log could otherwise be replayed over the damaged pages. Removing a file that
        // is not there is no error.
        std::filesystem::remove(file.string() + "-wal");
        std::filesystem::remove(file.string() + "-shm");
    }
    WriteFile(file, bytes);
    Log::ClearMemory();

    auto store = KeyValueStore::Open(file);

    ASSERT_TRUE(store->IsPersistent());
    EXPECT_EQ(store->Get("key1"), std::nullopt);
    const auto moved = MovedAsideFiles(dir.path());
    ASSERT_EQ(moved.size(), 1u);
    EXPECT_EQ(store->MovedAsideTo(), moved[0]);
    EXPECT_EQ(ReadFile(moved[0]), bytes);
    EXPECT_TRUE(Log::Contains("moved aside to"));
    store->Set("fresh", "1");
    EXPECT_TRUE(store->Flush());
}

// HeaderOnly has the 16-byte SQLite signature, its zero byte included, and 84 bytes of 0xff: 100
// bytes in all, the length of a database header.
INSTANTIATE_TEST_SUITE_P(Files, KeyValueStoreDamaged,
                         ::testing::Values(DamagedFile{"Text", "this is no database, but a player's notes\n"},
                                           DamagedFile{"Zeros", std::string(8192, '\0') + "x"},
                                           DamagedFile{"HeaderOnly",
                                                       std::string("SQLite format 3\0", 16) + std::string(84, '\xff')},
                                           DamagedFile{"DamagedPages", ""}),
                         [](const auto& info) { return info.param.name; });

TEST(KeyValueStore, SecondDamagedFileGetsItsOwnName) {
    TempFolder dir;
    const auto file = dir / "store.sqlite";
    WriteFile(file, "garbage one");
    KeyValueStore::Open(file).reset();
    std::filesystem::remove(file);
    WriteFile(file, "garbage two");
    KeyValueStore::Open(file).reset();
    const auto moved = MovedAsideFiles(dir.path());
    ASSERT_EQ(moved.size(), 2u);
    // Different contents show that the second move did not overwrite the first, whatever order the
    // folder lists them in.
    EXPECT_NE(ReadFile(moved[0]), ReadFile(moved[1]));
}

TEST(KeyValueStore, ForeignTableLayoutIsMovedAsideNotChanged) {
    TempFolder dir;
    const auto file = dir / "store.sqlite";
    sqlite3* db = nullptr;
    sqlite3_open(file.c_str(), &db);
    // A sound database whose kv table has other columns, so the layout and not damage is the
    // reason for the move.
    sqlite3_exec(db, "CREATE TABLE kv (id INTEGER PRIMARY KEY, blob BLOB)", nullptr, nullptr, nullptr);
    sqlite3_close(db);

    auto store = KeyValueStore::Open(file);

    EXPECT_TRUE(store->IsPersistent());
    EXPECT_EQ(MovedAsideFiles(dir.path()).size(), 1u);
}

TEST(KeyValueStore, UnreachableFileIsLeftAloneAndValuesLiveInMemory) {
    TempFolder dir;
    const auto file = dir / "store.sqlite";
    std::filesystem::create_directory(file);  // a folder where the file should be
    Log::ClearMemory();

    auto store = KeyValueStore::Open(file);

    EXPECT_FALSE(store->IsPersistent());
    EXPECT_TRUE(Log::Contains("values are kept for this run only"));
    EXPECT_TRUE(MovedAsideFiles(dir.path()).empty());
    store->Set("k", "v");
    EXPECT_EQ(store->Get("k"), "v");
    // A failed flush keeps the writes pending, and Get goes on answering from them.
    EXPECT_FALSE(store->Flush());
    EXPECT_TRUE(store->HasUnflushedWrites());
}

// The child flushes a counter and a record derived from it in one transaction, reports each
// finished flush through a pipe, and is killed at a random moment.
[[noreturn]] void WriteUntilKilled(const std::filesystem::path& file, int reportFd) {
    auto store = KeyValueStore::Open(file);
    int counter = std::stoi(store->Get("counter").value_or("0"));
    for (;;) {
        ++counter;
        store->Set("counter", std::to_string(counter));
        store->Set("record", std::string(50, 'r') + std::to_string(counter));
        store->Set("scratch" + std::to_string(counter % 7), std::to_string(counter));
        // _exit skips the exit handlers inherited from the parent's test run. The codes 3 and 4
        // show up in the wait status.
        if (!store->Flush()) _exit(3);
        // Sent only after the flush succeeded, so a reported number must be found in the file
        // later. An int is small enough for a pipe write to arrive whole.
        if (write(reportFd, &counter, sizeof counter) != sizeof counter) _exit(4);
    }
}

TEST(KeyValueStore, SurvivesKillBetweenAndDuringFlushes) {
    TempFolder dir;
    const auto file = dir / "store.sqlite";
    std::mt19937 random(12345);
    int lastReported = 0;
    for (int round = 0; round < 12; ++round) {
        int fds[2];
        ASSERT_EQ(pipe(fds), 0);
        const pid_t child = fork();
        ASSERT_GE(child, 0);
        if (child == 0) {
            close(fds[0]);
            WriteUntilKilled(file, fds[1]);
        }
        // Without this the parent would hold a write end itself, and the draining loop below would
        // never see the end of the pipe.
        close(fds[1]);
        const int flushes = 1 + static_cast<int>(random() % 40);
        for (int i = 0; i < flushes; ++i) {
            ASSERT_EQ(read(fds[0], &lastReported, sizeof lastReported), static_cast<ssize_t>(sizeof lastReported));
        }
        if (round % 3 == 0) usleep(static_cast<useconds_t>(random() % 2000));
        kill(child, SIGKILL);
        int status = 0;
        waitpid(child, &status, 0);
        // Reports still in the pipe are flushes that finished before the kill.
        for (int value = 0; read(fds[0], &value, sizeof value) == static_cast<ssize_t>(sizeof value);) {
            lastReported = value;
        }
        close(fds[0]);
        ASSERT_TRUE(WIFSIGNALED(status)) << "child ended on its own: " << status;

        // Checked before the store opens the file, since Open could move a damaged one aside and
        // start afresh.
        ASSERT_EQ(IntegrityOf(file), "ok") << "round " << round;
        // Closed again at the end of the round, before the next fork, because a SQLite connection
        // must not be carried into a child process.
        auto store = KeyValueStore::Open(file);
        const int counter = std::stoi(store->Get("counter").value_or("-1"));
        EXPECT_GE(counter, lastReported) << "round " << round;
        // One more than reported is allowed: the kill can fall after a commit and before its
        // report. With 17 reported, 17 or 18 may be stored.
        EXPECT_LE(counter, lastReported + 1) << "round " << round;
        // The same number in both shows that a flush is stored whole or not at all.
        EXPECT_EQ(store->Get("record"), std::string(50, 'r') + std::to_string(counter)) << "round " << round;
        EXPECT_TRUE(MovedAsideFiles(dir.path()).empty());
    }
}

}  // namespace
}  // namespace engine
