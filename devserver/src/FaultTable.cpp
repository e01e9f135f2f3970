/*
 * Stores injected faults in the database, one row per path, so a fault set by one process is seen
 * by another using the same file. Rows are written, cleared and listed by path, and take uses up
 * one count for a request. Each method holds the database mutex from preparing its statement to
 * the last read, because threads share the connection.
 */
#include "FaultTable.h"

#include <array>
#include <utility>

namespace devserver {

namespace {

// These names are what the table stores, so after a rename list and take skip the rows written
// under the old name. A kind missing here would be saved as "?", which does not parse back.
constexpr std::array<std::pair<FaultKind, const char*>, 6> kNames = {{
    {FaultKind::Http500, "http500"},
    {FaultKind::NonJson, "nonjson"},
    {FaultKind::Empty, "empty"},
    {FaultKind::WrongType, "wrongtype"},
    {FaultKind::Delay, "delay"},
    {FaultKind::Drop, "drop"},
}};

}  // namespace

std::optional<FaultKind> parseFaultKind(const std::string& name) {
    for (const auto& [kind, text] : kNames) {
        if (name == text) {
            return kind;
        }
    }
    return std::nullopt;
}

std::string faultKindName(FaultKind kind) {
    for (const auto& [k, text] : kNames) {
        if (k == kind) {
            return text;
        }
    }
    return "?";
}

// Setting a path again replaces its kind, count and delay; counts are not added up.
bool FaultTable::set(const Fault& fault) {
    std::lock_guard lock(db_.mutex());
    auto stmt = db_.prepare(
        "INSERT INTO faults(path, kind, remaining, delay_ms) VALUES(?, ?, ?, ?) "
        "ON CONFLICT(path) DO UPDATE SET kind = excluded.kind, remaining = excluded.remaining, "
        "delay_ms = excluded.delay_ms");
    return stmt.bind(1, fault.path)
        .bind(2, faultKindName(fault.kind))
        .bind(3, fault.remaining)
        .bind(4, fault.delayMs)
        .run();
}

bool FaultTable::clear(const std::string& path) {
    std::lock_guard lock(db_.mutex());
    if (path.empty()) {
        return db_.prepare("DELETE FROM faults").run();
    }
    return db_.prepare("DELETE FROM faults WHERE path = ?").bind(1, path).run();
}

std::vector<Fault> FaultTable::list() {
    std::lock_guard lock(db_.mutex());
    std::vector<Fault> faults;
    auto stmt = db_.prepare("SELECT path, kind, remaining, delay_ms FROM faults ORDER BY path");
    while (stmt.step()) {
        const auto kind = parseFaultKind(stmt.text(1));
        if (kind) {
            faults.push_back({stmt.text(0), *kind, stmt.integer(2), stmt.integer(3)});
        }
    }
    return faults;
}

std::optional<Fault> FaultTable::take(const std::string& path) {
    std::lock_guard lock(db_.mutex());
    // A plain read first: requests without a fault never take the write lock.
    std::optional<Fault> found;
    {
        // The comparison in ORDER BY is 0 for the path's own row and 1 for "*", so the own row
        // sorts first. The inner block ends this statement before the writes below.
        auto stmt = db_.prepare(
            "SELECT path, kind, remaining, delay_ms FROM faults WHERE path = ? OR path = '*' "
            "ORDER BY path = '*' LIMIT 1");
        stmt.bind(1, path);
        if (!stmt.step()) {
            return std::nullopt;
        }
        const auto kind = parseFaultKind(stmt.text(1));
        if (!kind) {
            return std::nullopt;
        }
        found = Fault{stmt.text(0), *kind, stmt.integer(2), stmt.integer(3)};
    }
    // A count of 3 becomes 2, a count of 1 removes the row, and -1 stays untouched. The writes use
    // found->path, not path: after a "*" match the count belongs to the "*" row and is shared by
    // all paths.
    if (found->remaining > 1) {
        db_.prepare("UPDATE faults SET remaining = remaining - 1 WHERE path = ?").bind(1, found->path).run();
    } else if (found->remaining == 1) {
        db_.prepare("DELETE FROM faults WHERE path = ?").bind(1, found->path).run();
    }
    return found;
}

}  // namespace devserver
