#pragma once
#include <filesystem>
#include <map>
#include <memory>
#include <optional>
#include <string>
#include <string_view>

struct sqlite3;
struct sqlite3_stmt;

namespace engine {

// String keys to string values in an SQLite file. Writes are held in memory (reads see them) until
// Flush(), which commits them all in one transaction. A file that is no readable store is moved
// aside (never overwritten) and the store starts empty; a file that cannot be opened for another
// reason (locked, no permission) is left alone and the store keeps its values in memory only.
class KeyValueStore {
public:
    static std::unique_ptr<KeyValueStore> Open(const std::filesystem::path& file);
    // Same behaviour, nothing on disk.
    static std::unique_ptr<KeyValueStore> InMemory();

    ~KeyValueStore();
    KeyValueStore(const KeyValueStore&) = delete;
    KeyValueStore& operator=(const KeyValueStore&) = delete;

    [[nodiscard]] std::optional<std::string> Get(std::string_view key) const;
    // The value as last flushed to the file, ignoring held writes.
    [[nodiscard]] std::optional<std::string> GetFlushed(std::string_view key) const { return ReadCommitted(key); }
    void Set(std::string_view key, std::string_view value);
    void Delete(std::string_view key);
    // True when every held write is committed (or none was held). On failure the writes stay held.
    [[nodiscard]] bool Flush();

    [[nodiscard]] bool HasUnflushedWrites() const { return pending_.empty() == false; }
    // False when no database could be opened: writes are then kept for this run only.
    [[nodiscard]] bool IsPersistent() const { return db_ != nullptr; }
    // Where an unreadable file was moved at open, empty when none was.
    const std::filesystem::path& MovedAsideTo() const { return movedAsideTo_; }

private:
    enum class OpenOutcome { Opened, Unreadable, Unreachable };
    struct OpenResult {
        OpenOutcome outcome;
        std::string reason;
    };

    KeyValueStore() = default;
    OpenResult OpenDatabase(const std::string& name);
    OpenResult Failure();
    [[nodiscard]] bool CheckIntegrity();
    void CloseDatabase();
    [[nodiscard]] bool Execute(const char* sql);
    [[nodiscard]] bool Prepare();
    [[nodiscard]] std::optional<std::string> ReadCommitted(std::string_view key) const;
    [[nodiscard]] bool WritePending();
    void MoveAside(const std::filesystem::path& file, std::string_view reason);

    sqlite3* db_ = nullptr;
    sqlite3_stmt* select_ = nullptr;
    sqlite3_stmt* upsert_ = nullptr;
    sqlite3_stmt* delete_ = nullptr;
    // Held writes; none means a held delete.
    std::map<std::string, std::optional<std::string>, std::less<>> pending_;
    std::filesystem::path movedAsideTo_;
};

}  // namespace engine
