/*
 * Opens the one SQLite connection, brings its schema up to date and hands out statements on it.
 * Opening sets the connection options first and then migrates inside a transaction, so a half-made
 * schema is rolled back. The transaction wrapper takes the recursive mutex, but preparing and
 * executing take no lock themselves, so server threads must hold mutex() around a statement and
 * the reading of its rows. Failures are logged here and reported as false or null.
 */
#include "Database.h"

#include "Log.h"

namespace devserver {

namespace {

// The whole script runs at every open, so each statement must be harmless to repeat: IF NOT EXISTS
// leaves tables alone, and INSERT OR IGNORE keeps meta values already changed, such as a clock
// offset. Editing a CREATE TABLE therefore does nothing to an existing file; a new column needs an
// addColumn call in migrate.
constexpr const char* kSchema = R"SQL(
CREATE TABLE IF NOT EXISTS meta (key TEXT PRIMARY KEY, value TEXT NOT NULL);
CREATE TABLE IF NOT EXISTS users (
  id INTEGER PRIMARY KEY,
  phrase_hash TEXT NOT NULL UNIQUE,
  address TEXT NOT NULL,
  key_sealed BLOB NOT NULL,
  name TEXT NOT NULL,
  email TEXT NOT NULL DEFAULT '',
  avatar TEXT NOT NULL,
  using_hippo TEXT NOT NULL DEFAULT '',
  country TEXT NOT NULL,
  timezone TEXT NOT NULL,
  game_id INTEGER NOT NULL,
  created INTEGER NOT NULL);
CREATE TABLE IF NOT EXISTS tokens (
  token_hash TEXT PRIMARY KEY,
  user_id INTEGER NOT NULL,
  expires INTEGER NOT NULL);
CREATE TABLE IF NOT EXISTS hippos (
  id INTEGER PRIMARY KEY,
  user_id INTEGER NOT NULL,
  name TEXT NOT NULL,
  level INTEGER NOT NULL,
  quality INTEGER NOT NULL,
  category INTEGER NOT NULL,
  type INTEGER NOT NULL,
  image TEXT NOT NULL,
  description TEXT NOT NULL,
  nft_id INTEGER NOT NULL,
  token_address TEXT,
  mint_time INTEGER NOT NULL,
  personalized TEXT,
  efficiency_low INTEGER NOT NULL,
  efficiency_high INTEGER NOT NULL,
  health INTEGER NOT NULL,
  stamina_max INTEGER NOT NULL,
  stamina INTEGER NOT NULL,
  health_start INTEGER NOT NULL,
  create_time INTEGER NOT NULL,
  avatar TEXT NOT NULL);
CREATE INDEX IF NOT EXISTS hippos_user ON hippos(user_id);
CREATE TABLE IF NOT EXISTS assets (
  user_id INTEGER NOT NULL,
  account TEXT NOT NULL,
  asset TEXT NOT NULL,
  units INTEGER NOT NULL,
  updated INTEGER NOT NULL,
  PRIMARY KEY (user_id, account, asset));
CREATE TABLE IF NOT EXISTS checkins (
  id INTEGER PRIMARY KEY,
  user_id INTEGER NOT NULL,
  task_id INTEGER NOT NULL,
  sub_id INTEGER NOT NULL,
  update_time INTEGER NOT NULL);
CREATE TABLE IF NOT EXISTS purchases (
  id INTEGER PRIMARY KEY,
  user_id INTEGER NOT NULL,
  product_id TEXT NOT NULL,
  hippo TEXT NOT NULL,
  price_units INTEGER NOT NULL,
  created INTEGER NOT NULL);
CREATE TABLE IF NOT EXISTS withdrawals (
  id INTEGER PRIMARY KEY,
  user_id INTEGER NOT NULL,
  asset TEXT NOT NULL,
  units INTEGER NOT NULL,
  fee_units INTEGER NOT NULL,
  created INTEGER NOT NULL,
  status INTEGER NOT NULL,
  unread INTEGER NOT NULL);
CREATE TABLE IF NOT EXISTS verify_codes (
  id INTEGER PRIMARY KEY,
  email TEXT NOT NULL,
  type TEXT NOT NULL,
  code_hash TEXT NOT NULL,
  created INTEGER NOT NULL,
  used INTEGER NOT NULL DEFAULT 0);
CREATE TABLE IF NOT EXISTS code_attempts (
  id INTEGER PRIMARY KEY,
  email TEXT NOT NULL,
  time INTEGER NOT NULL,
  code_id INTEGER NOT NULL,
  wrong INTEGER NOT NULL);
CREATE INDEX IF NOT EXISTS code_attempts_email ON code_attempts(email, time);
CREATE INDEX IF NOT EXISTS code_attempts_code ON code_attempts(code_id);
CREATE TABLE IF NOT EXISTS faults (
  path TEXT PRIMARY KEY,
  kind TEXT NOT NULL,
  remaining INTEGER NOT NULL,
  delay_ms INTEGER NOT NULL);
INSERT OR IGNORE INTO meta(key, value) VALUES
  ('status', 'running'), ('version', '1'), ('forceUpdateMinVersion', '0'), ('clockOffsetMs', '0');
)SQL";

}  // namespace

std::unique_ptr<Database> Database::open(const std::filesystem::path& file) {
    sqlite3* db = nullptr;
    if (sqlite3_open_v2(file.c_str(), &db, SQLITE_OPEN_READWRITE | SQLITE_OPEN_CREATE | SQLITE_OPEN_FULLMUTEX,
                        nullptr) != SQLITE_OK) {
        logError("cannot open state {}: {}", file.string(), db ? sqlite3_errmsg(db) : "out of memory");
        // SQLite usually hands back a handle even when opening fails, and it must still be closed;
        // closing null does nothing.
        sqlite3_close(db);
        return nullptr;
    }
    sqlite3_busy_timeout(db, 5000);
    // From here the pointer owns the handle, so the early return below closes it.
    std::unique_ptr<Database> result(new Database(db));
    if (!result->exec("PRAGMA journal_mode=WAL; PRAGMA synchronous=NORMAL; PRAGMA foreign_keys=ON;") ||
        !result->migrate()) {
        return nullptr;
    }
    return result;
}

Database::~Database() { sqlite3_close(db_); }

bool Database::migrate() {
    // The order matters: ALTER TABLE needs hippos to exist. A fresh file gets properties_text this
    // way too, since the CREATE TABLE does not list it.
    return transaction([this] { return exec(kSchema) && addColumn("hippos", "properties_text", "TEXT"); });
}

bool Database::addColumn(const std::string& table, const std::string& column, const std::string& type) {
    // Constant names only: this is the schema's own upgrade, never outside input.
    auto columns = prepare("PRAGMA table_info(" + table + ")");
    // SQLite has no "ADD COLUMN IF NOT EXISTS", so the existing columns are searched first; field
    // 1 of each table_info row is the column name.
    while (columns.step()) {
        if (columns.text(1) == column) {
            return true;
        }
    }
    return exec("ALTER TABLE " + table + " ADD COLUMN " + column + " " + type);
}

Statement Database::prepare(const std::string& sql) {
    sqlite3_stmt* stmt = nullptr;
    if (sqlite3_prepare_v2(db_, sql.c_str(), static_cast<int>(sql.size()), &stmt, nullptr) != SQLITE_OK) {
        logError("sqlite prepare: {}", sqlite3_errmsg(db_));
    }
    // After a failed prepare stmt is null, and the caller still receives a Statement around it.
    return Statement(stmt);
}

bool Database::exec(const std::string& sql) {
    char* error = nullptr;
    if (sqlite3_exec(db_, sql.c_str(), nullptr, nullptr, &error) != SQLITE_OK) {
        logError("sqlite: {}", error ? error : "unknown error");
        sqlite3_free(error);
        return false;
    }
    return true;
}

// IMMEDIATE takes the write lock at the start, so fn can read and then write without losing a race
// for the lock in between. Calls do not nest: the mutex lets the same thread in again, but SQLite
// refuses a second BEGIN, so the inner call returns false without running its fn.
bool Database::transaction(const std::function<bool()>& fn) {
    std::lock_guard lock(mutex_);
    if (!exec("BEGIN IMMEDIATE")) {
        return false;
    }
    if (!fn()) {
        exec("ROLLBACK");
        return false;
    }
    if (!exec("COMMIT")) {
        // A COMMIT that fails as busy leaves the transaction open, which would make the next BEGIN
        // fail.
        exec("ROLLBACK");
        return false;
    }
    return true;
}

}  // namespace devserver
