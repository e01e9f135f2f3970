/*
 * Wraps one prepared SQLite statement from binding to finalizing. Values are bound by SQLite's
 * 1-based parameter index, step or run then executes the statement, and the column readers take
 * values from the current row by 0-based index. The bind functions return the statement itself, so
 * calls chain straight into run. A column may be read only after step has returned true, since the
 * readers do not check for a row.
 */
#include "Statement.h"

#include "Log.h"

namespace devserver {

Statement::~Statement() {
    if (stmt_) {
        sqlite3_finalize(stmt_);
    }
}

Statement& Statement::bind(int index, std::int64_t value) {
    sqlite3_bind_int64(stmt_, index, value);
    return *this;
}

Statement& Statement::bind(int index, std::string_view value) {
    // SQLITE_TRANSIENT makes SQLite copy the bytes during the call, so a temporary string may die
    // before the statement is stepped.
    sqlite3_bind_text(stmt_, index, value.data(), static_cast<int>(value.size()), SQLITE_TRANSIENT);
    return *this;
}

Statement& Statement::bind(int index, const std::vector<unsigned char>& blob) {
    sqlite3_bind_blob(stmt_, index, blob.data(), static_cast<int>(blob.size()), SQLITE_TRANSIENT);
    return *this;
}

Statement& Statement::bindNull(int index) {
    sqlite3_bind_null(stmt_, index);
    return *this;
}

// An optional without a value becomes SQL NULL, while one that holds an empty string is bound as
// empty text.
Statement& Statement::bind(int index, const std::optional<std::string>& value) {
    return value ? bind(index, std::string_view(*value)) : bindNull(index);
}

bool Statement::step() {
    const int rc = sqlite3_step(stmt_);
    if (rc == SQLITE_ROW) {
        return true;
    }
    // The end of the rows and an error both return false; only the log line tells them apart.
    if (rc != SQLITE_DONE) {
        logError("sqlite: {}", sqlite3_errmsg(sqlite3_db_handle(stmt_)));
    }
    return false;
}

bool Statement::run() {
    int rc = sqlite3_step(stmt_);
    // Result rows are stepped over unread, because a statement has completed only at SQLITE_DONE.
    while (rc == SQLITE_ROW) {
        rc = sqlite3_step(stmt_);
    }
    if (rc != SQLITE_DONE) {
        logError("sqlite: {}", sqlite3_errmsg(sqlite3_db_handle(stmt_)));
        return false;
    }
    return true;
}

std::int64_t Statement::integer(int column) const { return sqlite3_column_int64(stmt_, column); }

std::string Statement::text(int column) const {
    const auto* p = sqlite3_column_text(stmt_, column);
    // The explicit byte count keeps embedded NUL characters; SQL NULL becomes an empty string,
    // which is why optionalText asks isNull first.
    return p ? std::string(reinterpret_cast<const char*>(p), sqlite3_column_bytes(stmt_, column)) : std::string();
}

std::optional<std::string> Statement::optionalText(int column) const {
    if (isNull(column)) {
        return std::nullopt;
    }
    return text(column);
}

std::vector<unsigned char> Statement::blob(int column) const {
    const auto* p = static_cast<const unsigned char*>(sqlite3_column_blob(stmt_, column));
    const int n = sqlite3_column_bytes(stmt_, column);
    // SQLite returns a null pointer for a zero-length blob too, so NULL and an empty blob both
    // become an empty vector.
    return p ? std::vector<unsigned char>(p, p + n) : std::vector<unsigned char>();
}

bool Statement::isNull(int column) const { return sqlite3_column_type(stmt_, column) == SQLITE_NULL; }

}  // namespace devserver
