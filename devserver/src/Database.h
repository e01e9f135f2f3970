#pragma once
// The SQLite state file shared by the server and `devserver ctl` (WAL, busy timeout).
#include "Statement.h"

#include <filesystem>
#include <functional>
#include <memory>
#include <mutex>
#include <string>

namespace devserver {

class Database {
public:
    // Opens (creating if needed) and migrates the schema; none on failure.
    static std::unique_ptr<Database> open(const std::filesystem::path& file);
    ~Database();

    Statement prepare(const std::string& sql);
    bool exec(const std::string& sql);
    // Rows the last write changed (under the connection lock, as the write itself).
    int changes() const { return sqlite3_changes(db_); }

    // Runs fn inside BEGIN IMMEDIATE ... COMMIT under the connection lock; rolls back when fn is false.
    bool transaction(const std::function<bool()>& fn);

    // Serialises use of the single connection across server threads.
    std::recursive_mutex& mutex() { return mutex_; }

private:
    explicit Database(sqlite3* db) : db_(db) {}
    bool migrate();
    // Adds a column that databases made by an older server lack.
    bool addColumn(const std::string& table, const std::string& column, const std::string& type);

    sqlite3* db_;
    std::recursive_mutex mutex_;
};

}  // namespace devserver
