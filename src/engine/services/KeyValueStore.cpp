/*
 * Keeps string pairs in one SQLite table behind a map of held writes. Set and Delete change only
 * the map, Get looks there before the table, and Flush writes the map out and empties it once the
 * commit has succeeded. Opening tries the file, then tries once more after moving an unreadable
 * one aside. A store left with a null connection still works from the map alone. Neither the map
 * nor the connection is locked, so one thread at a time may use a store.
 */
#include "engine/services/KeyValueStore.h"

#include <fcntl.h>
#include <sqlite3.h>
#include <unistd.h>

#include <fmt/chrono.h>
#include <fmt/format.h>

#include <chrono>
#include <ctime>

#include "engine/core/Log.h"
#include "engine/core/OwnerOnlyFiles.h"

namespace engine {

namespace {

constexpr const char* kSchema =
    "CREATE TABLE IF NOT EXISTS kv (key TEXT PRIMARY KEY NOT NULL, value TEXT NOT NULL) WITHOUT ROWID";
constexpr const char* kSelect = "SELECT value FROM kv WHERE key = ?1";
// One statement both inserts and replaces; "excluded" is the row that met the conflict, so its
// value is the new one.
constexpr const char* kUpsert =
    "INSERT INTO kv (key, value) VALUES (?1, ?2) ON CONFLICT(key) DO UPDATE SET value = excluded.value";
constexpr const char* kDelete = "DELETE FROM kv WHERE key = ?1";

// Result codes that say the file is no usable store, as opposed to one we merely cannot reach now.
[[nodiscard]] bool IsUnreadableStore(int code) {
    // Extended codes keep the primary code in their low byte: SQLITE_CORRUPT_INDEX is 779, and 779
    // & 0xff is 11, SQLITE_CORRUPT.
    const int primary = code & 0xff;
    // SQLITE_ERROR belongs here because a valid database whose kv table has other columns passes
    // CREATE TABLE IF NOT EXISTS and then fails with this code when the statements are prepared.
    return primary == SQLITE_NOTADB || primary == SQLITE_CORRUPT || primary == SQLITE_ERROR || primary == SQLITE_FORMAT;
}

[[nodiscard]] bool BindText(sqlite3_stmt* statement, int index, std::string_view text) {
    // The length is passed because a view need not end in NUL, and SQLITE_TRANSIENT makes SQLite
    // copy the text, so the caller's view need not outlive the call.
    return sqlite3_bind_text(statement, index, text.data(), static_cast<int>(text.size()), SQLITE_TRANSIENT) ==
           SQLITE_OK;
}

std::string Timestamp() {
    const std::time_t now = std::time(nullptr);
    std::tm utc{};
    gmtime_r(&now, &utc);
    return fmt::format("{:%Y%m%dT%H%M%SZ}", utc);
}

// A rename replaces a file already at the target, so a taken name gets "-1", "-2" and so on until
// one is free.
std::filesystem::path FreeName(const std::filesystem::path& file) {
    const std::string base = file.string() + ".corrupt-" + Timestamp();
    std::filesystem::path candidate = base;
    std::error_code ec;
    for (int i = 1; std::filesystem::exists(candidate, ec); ++i) candidate = base + "-" + std::to_string(i);
    return candidate;
}

// SQLite gives its journal and WAL files the database file's mode: the file is made (or set) 0600
// before SQLite opens it, and companions an earlier build left are set too.
void MakeDatabaseOwnerOnly(const std::filesystem::path& file) {
    // The mode counts only when this call creates the file; an existing one is left to the loop
    // below. The empty file is no obstacle, since SQLite takes zero length as a new database. A
    // failure is not reported here: opening the database will show it.
    const int fd = ::open(file.c_str(), O_WRONLY | O_CREAT | O_NOFOLLOW | O_CLOEXEC, 0600);
    if (fd >= 0) ::close(fd);
    for (const char* suffix : {"", "-wal", "-shm", "-journal"}) MakeOwnerOnlyFile(file.string() + suffix);
}

}  // namespace

std::unique_ptr<KeyValueStore> KeyValueStore::InMemory() {
    std::unique_ptr<KeyValueStore> store(new KeyValueStore());
    const OpenResult result = store->OpenDatabase(":memory:");
    if (result.outcome != OpenOutcome::Opened) {
        Log::Error(fmt::format("KeyValueStore: in-memory store failed ({})", result.reason));
        store->CloseDatabase();
    }
    return store;
}

std::unique_ptr<KeyValueStore> KeyValueStore::Open(const std::filesystem::path& file) {
    std::unique_ptr<KeyValueStore> store(new KeyValueStore());
    std::error_code ec;
    // An error is dropped here because a missing directory makes the open below fail, and that is
    // logged with its reason.
    std::filesystem::create_directories(file.parent_path(), ec);
    MakeDatabaseOwnerOnly(file);
    OpenResult result = store->OpenDatabase(file.string());
    if (result.outcome == OpenOutcome::Opened) return store;
    // A failed open can leave a live connection. It has to be closed before the file is renamed,
    // and the null db_ is what marks the store as memory only.
    store->CloseDatabase();
    if (result.outcome == OpenOutcome::Unreadable) {
        // If the move fails, the second attempt meets the same file, and the store falls through
        // to memory only.
        store->MoveAside(file, result.reason);
        MakeDatabaseOwnerOnly(file);
        result = store->OpenDatabase(file.string());
        if (result.outcome == OpenOutcome::Opened) return store;
        store->CloseDatabase();
    }
    Log::Error(fmt::format("KeyValueStore: cannot open {} ({}); values are kept for this run only", file.string(),
                           result.reason));
    return store;
}

KeyValueStore::~KeyValueStore() {
    // Held writes are dropped here, not flushed: the owner has to call Flush() first.
    if (HasUnflushedWrites()) Log::Warning("KeyValueStore: closed with writes that were never flushed");
    CloseDatabase();
}

KeyValueStore::OpenResult KeyValueStore::OpenDatabase(const std::string& name) {
    const int flags = SQLITE_OPEN_READWRITE | SQLITE_OPEN_CREATE | SQLITE_OPEN_NOMUTEX;
    // SQLite usually hands back a connection even when opening fails. Failure() reads the error
    // from it, and the caller then closes it.
    if (sqlite3_open_v2(name.c_str(), &db_, flags, nullptr) != SQLITE_OK) return Failure();
    sqlite3_extended_result_codes(db_, 1);
    // journal_mode is the first statement that reads the file, so it reports a foreign file.
    if (!Execute("PRAGMA journal_mode=WAL") || !Execute("PRAGMA synchronous=NORMAL")) return Failure();
    if (!Execute(kSchema) || !Prepare()) return Failure();
    // Damage in the table's pages can go unnoticed by the statements above, so the content is
    // checked before the store counts as open.
    if (!CheckIntegrity()) return {OpenOutcome::Unreadable, "integrity check failed"};
    return {OpenOutcome::Opened, {}};
}

// Has to run straight after the failed call, because the next call on the connection replaces the
// code and message it reads.
KeyValueStore::OpenResult KeyValueStore::Failure() {
    if (db_ == nullptr) return {OpenOutcome::Unreachable, "cannot allocate a connection"};
    const int code = sqlite3_extended_errcode(db_);
    const OpenOutcome outcome = IsUnreadableStore(code) ? OpenOutcome::Unreadable : OpenOutcome::Unreachable;
    return {outcome, sqlite3_errmsg(db_)};
}

bool KeyValueStore::CheckIntegrity() {
    sqlite3_stmt* check = nullptr;
    bool ok = sqlite3_prepare_v2(db_, "PRAGMA quick_check", -1, &check, nullptr) == SQLITE_OK &&
              sqlite3_step(check) == SQLITE_ROW;
    if (ok) {
        const auto* text = reinterpret_cast<const char*>(sqlite3_column_text(check, 0));
        // quick_check gives a single row "ok" or rows that describe problems, so the first row
        // decides. The text belongs to the statement and must be compared before it is finalized.
        ok = text != nullptr && std::string_view(text) == "ok";
    }
    sqlite3_finalize(check);
    return ok;
}

bool KeyValueStore::Execute(const char* sql) { return sqlite3_exec(db_, sql, nullptr, nullptr, nullptr) == SQLITE_OK; }

bool KeyValueStore::Prepare() {
    return sqlite3_prepare_v2(db_, kSelect, -1, &select_, nullptr) == SQLITE_OK &&
           sqlite3_prepare_v2(db_, kUpsert, -1, &upsert_, nullptr) == SQLITE_OK &&
           sqlite3_prepare_v2(db_, kDelete, -1, &delete_, nullptr) == SQLITE_OK;
}

void KeyValueStore::CloseDatabase() {
    // Statements go first: sqlite3_close refuses a connection that still has some. Finalizing or
    // closing null does nothing, so this also suits a half-opened store and a second call.
    for (sqlite3_stmt** statement : {&select_, &upsert_, &delete_}) {
        sqlite3_finalize(*statement);
        *statement = nullptr;
    }
    sqlite3_close(db_);
    db_ = nullptr;
}

// The -wal and -shm files belong to the database: they move with it under the same new name.
void KeyValueStore::MoveAside(const std::filesystem::path& file, std::string_view reason) {
    // The database file moves first; if that fails, its companions stay beside it under the old
    // name.
    const std::filesystem::path target = FreeName(file);
    std::error_code ec;
    std::filesystem::rename(file, target, ec);
    if (ec) {
        Log::Error(fmt::format("KeyValueStore: {} is unreadable ({}) and could not be moved aside ({})", file.string(),
                               reason, ec.message()));
        return;
    }
    for (const char* suffix : {"-wal", "-shm"}) {
        const std::filesystem::path companion = file.string() + suffix;
        if (std::filesystem::exists(companion, ec)) std::filesystem::rename(companion, target.string() + suffix, ec);
    }
    movedAsideTo_ = target;
    Log::Error(fmt::format("KeyValueStore: {} is unreadable ({}); moved aside to {}, starting empty", file.string(),
                           reason, target.string()));
}

std::optional<std::string> KeyValueStore::Get(std::string_view key) const {
    const auto held = pending_.find(key);
    // A held delete answers none here, without a look at the table, where the old value may still
    // stand until the next flush.
    if (held != pending_.end()) return held->second;
    return ReadCommitted(key);
}

std::optional<std::string> KeyValueStore::ReadCommitted(std::string_view key) const {
    if (db_ == nullptr || !BindText(select_, 1, key)) return std::nullopt;
    std::optional<std::string> value;
    const int step = sqlite3_step(select_);
    if (step == SQLITE_ROW) {
        const auto* text = reinterpret_cast<const char*>(sqlite3_column_text(select_, 0));
        // The byte count keeps a value with a NUL inside whole. It is asked for after the text, so
        // it counts the UTF-8 form.
        value.emplace(text ? text : "", static_cast<std::size_t>(sqlite3_column_bytes(select_, 0)));
    } else if (step != SQLITE_DONE) {
        Log::Error(fmt::format("KeyValueStore: read failed ({})", sqlite3_errmsg(db_)));
    }
    // A select left on its row would keep its read transaction open, and the statement must be
    // reset before it can be bound again.
    sqlite3_reset(select_);
    sqlite3_clear_bindings(select_);
    return value;
}

void KeyValueStore::Set(std::string_view key, std::string_view value) {
    // One entry per key, so the last call wins: Set then Delete of the same key leaves just the
    // delete.
    pending_.insert_or_assign(std::string(key), std::string(value));
}

void KeyValueStore::Delete(std::string_view key) { pending_.insert_or_assign(std::string(key), std::nullopt); }

bool KeyValueStore::Flush() {
    // Checked before the connection, so a memory-only store with nothing held still reports
    // success.
    if (pending_.empty()) return true;
    if (db_ == nullptr) return false;
    // IMMEDIATE takes the write lock at once, so another writer is noticed here, before a row has
    // been written.
    if (!Execute("BEGIN IMMEDIATE")) {
        Log::Error(fmt::format("KeyValueStore: flush could not start ({})", sqlite3_errmsg(db_)));
        return false;
    }
    if (!WritePending() || !Execute("COMMIT")) {
        Log::Error(fmt::format("KeyValueStore: flush failed, writes kept in memory ({})", sqlite3_errmsg(db_)));
        // A failed statement may have ended the transaction already; one still open must end here, or
        // every later flush fails to begin.
        if (!sqlite3_get_autocommit(db_) && !Execute("ROLLBACK")) {
            Log::Error(fmt::format("KeyValueStore: rollback failed ({})", sqlite3_errmsg(db_)));
        }
        return false;
    }
    // Only after COMMIT: until then the map is the sole sure copy, and a later Flush() can try the
    // same writes again.
    pending_.clear();
    return true;
}

bool KeyValueStore::WritePending() {
    for (const auto& [key, value] : pending_) {
        sqlite3_stmt* statement = value ? upsert_ : delete_;
        bool ok = BindText(statement, 1, key) && (!value || BindText(statement, 2, *value)) &&
                  sqlite3_step(statement) == SQLITE_DONE;
        // Reset after failure as well, so the next entry or the next flush can bind the statement
        // again.
        sqlite3_reset(statement);
        sqlite3_clear_bindings(statement);
        // Stopping at the first failure is enough, as Flush() then ends the transaction and none
        // of the batch is kept.
        if (!ok) return false;
    }
    return true;
}

}  // namespace engine
