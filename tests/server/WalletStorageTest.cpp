/*
 * Checks what happens to the wallet record when the disk refuses a write. A second SQLite
 * connection holds the write lock while NFTServer stores a new record or upgrades a clear text
 * one. In both cases one error is logged and the record stays readable in memory; the file keeps
 * its earlier state until a flush succeeds.
 */
#include <gtest/gtest.h>
#include <sqlite3.h>

#include "engine/core/Engine.h"
#include "engine/core/Log.h"
#include "engine/json/Record.h"
#include "engine/services/Storage.h"
#include "server/NFTServer.h"
#include "support/TempFolder.h"

namespace {

// Compared as a prefix, so the logged line may go on after it.
constexpr const char* kFlushError = "NFT_WalletData: the wallet record could not be written to disk";

// Another connection holding the store's write lock, as a second running copy of the game would.
class WriteLock {
public:
    explicit WriteLock(const std::filesystem::path& file) {
        sqlite3_open(file.c_str(), &db_);
        // BEGIN IMMEDIATE takes the write lock straight away, whereas a plain BEGIN would wait for
        // the first write and leave the store free to flush.
        locked_ = sqlite3_exec(db_, "BEGIN IMMEDIATE", nullptr, nullptr, nullptr) == SQLITE_OK;
    }
    ~WriteLock() { Release(); }
    WriteLock(const WriteLock&) = delete;
    WriteLock& operator=(const WriteLock&) = delete;

    bool locked() const { return locked_; }
    // May be called more than once, as the destructor runs it again after an explicit call: the
    // rollback depends on locked_, and sqlite3_close does nothing for a null handle.
    void Release() {
        if (locked_) sqlite3_exec(db_, "ROLLBACK", nullptr, nullptr, nullptr);
        locked_ = false;
        sqlite3_close(db_);
        db_ = nullptr;
    }

private:
    sqlite3* db_ = nullptr;
    bool locked_ = false;
};

class WalletStorageTest : public ::testing::Test {
protected:
    WalletStorageTest() {
        engine::Log::ClearMemory();
        engine_.AddSystem<engine::Storage>(engine::KeyValueStore::Open(StoreFile()),
                                           std::make_unique<engine::SecureKeyStore>(data_ / "wallet.key"));
        record_.success = true;
        record_.data.emplace();
        record_.data->words = "alpha beta gamma";
        // Serialised from record_, so the record and the text handed to StoreWalletData describe
        // the same wallet.
        text_ = engine::json::WriteLenient(record_);
    }

    std::filesystem::path StoreFile() const { return data_ / "store.sqlite"; }
    engine::KeyValueStore& Store() { return engine_.GetSystem<engine::Storage>()->store(); }
    NFTServer& Server() { return *NFTServer::Instance(); }

    size_t FlushErrors() const {
        size_t count = 0;
        for (const engine::Log::Line& line : engine::Log::Lines()) {
            if (line.level == engine::LogLevel::Error && line.text.starts_with(kFlushError)) ++count;
        }
        return count;
    }

    // Declared before the engine so that the folder outlives the open store.
    TempFolder data_;
    engine::Engine engine_;
    WalletRegisterResult record_;
    std::string text_;
};

TEST_F(WalletStorageTest, RefusedFlushOfANewRecordIsLoggedAndTheRecordStaysHeld) {
    WriteLock lock(StoreFile());
    ASSERT_TRUE(lock.locked());
    // The store was opened and the lock taken beforehand, so this write reaches memory but not the
    // file.
    Server().StoreWalletData(record_, text_);
    EXPECT_EQ(FlushErrors(), 1u);
    ASSERT_TRUE(Server().WalletData());
    EXPECT_EQ(Server().WalletData()->data->words, record_.data->words);
    EXPECT_FALSE(Store().GetFlushed(NFTServer::kWalletDataKey));

    lock.Release();
    ASSERT_TRUE(Store().Flush()) << "the held write goes out with the next flush";
    const std::optional<std::string> stored = Store().GetFlushed(NFTServer::kWalletDataKey);
    ASSERT_TRUE(stored);
    EXPECT_TRUE(engine::SecureKeyStore::IsProtected(*stored));
}

TEST_F(WalletStorageTest, RefusedFlushOfTheClearTextUpgradeIsLoggedAndTheRecordStillReads) {
    Store().Set(NFTServer::kWalletDataKey, text_);
    // The clear text must be on disk before the lock is taken; otherwise this flush would be the
    // refused one.
    ASSERT_TRUE(Store().Flush());
    WriteLock lock(StoreFile());
    ASSERT_TRUE(lock.locked());
    // Reading the record is what triggers the upgrade to the protected form. It is read again on
    // the next line, yet only one error is expected, so a refused upgrade is not repeated on each
    // read.
    ASSERT_TRUE(Server().WalletData());
    EXPECT_EQ(Server().WalletData()->data->words, record_.data->words);
    EXPECT_EQ(FlushErrors(), 1u);
    EXPECT_EQ(Store().GetFlushed(NFTServer::kWalletDataKey), text_) << "the file keeps the earlier build's value";
}

}  // namespace
