/*
 * Keeps withdrawals as database rows and guards their status changes. New rows start as applied
 * and read, and move is the way to a final status. Each method that touches the database holds its
 * mutex throughout; add calls byId with the lock held, so the mutex must be one that the same
 * thread can take again.
 */
#include "WithdrawalStore.h"

namespace devserver {

namespace {

// readWithdrawal reads these columns by position and fills the struct in field order, so a change
// here needs the same change in both.
constexpr const char* kColumns = "id, user_id, asset, units, fee_units, created, status, unread";

Withdrawal readWithdrawal(const Statement& s) {
    return {s.integer(0), s.integer(1), s.text(2),    s.integer(3),
            s.integer(4), s.integer(5), s.integer(6), s.integer(7)};
}

}  // namespace

std::optional<Withdrawal> WithdrawalStore::add(std::int64_t userId, const std::string& asset, std::int64_t units,
                                               std::int64_t feeUnits, std::int64_t now) {
    std::lock_guard lock(db_.mutex());
    const bool ok = db_.prepare(
                           "INSERT INTO withdrawals(user_id, asset, units, fee_units, created, status, unread) "
                           "VALUES(?, ?, ?, ?, ?, 0, 0)")
                        .bind(1, userId)
                        .bind(2, asset)
                        .bind(3, units)
                        .bind(4, feeUnits)
                        .bind(5, now)
                        .run();
    if (!ok) {
        return std::nullopt;
    }
    // The row id belongs to the connection's latest insert, so the lock has to be held from the
    // INSERT up to here.
    auto id = db_.prepare("SELECT last_insert_rowid()");
    id.step();
    return byId(id.integer(0));
}

std::vector<Withdrawal> WithdrawalStore::ofUser(std::int64_t userId) {
    std::lock_guard lock(db_.mutex());
    std::vector<Withdrawal> out;
    auto stmt = db_.prepare(std::string("SELECT ") + kColumns + " FROM withdrawals WHERE user_id = ? ORDER BY id");
    stmt.bind(1, userId);
    while (stmt.step()) {
        out.push_back(readWithdrawal(stmt));
    }
    return out;
}

std::optional<Withdrawal> WithdrawalStore::byId(std::int64_t id) {
    std::lock_guard lock(db_.mutex());
    auto stmt = db_.prepare(std::string("SELECT ") + kColumns + " FROM withdrawals WHERE id = ?");
    stmt.bind(1, id);
    if (!stmt.step()) {
        return std::nullopt;
    }
    return readWithdrawal(stmt);
}

// The user id in the condition keeps a player from marking somebody else's withdrawal. Unlike
// move, this does not look at changes().
bool WithdrawalStore::markRead(std::int64_t userId, std::int64_t id) {
    std::lock_guard lock(db_.mutex());
    return db_.prepare("UPDATE withdrawals SET unread = 0 WHERE user_id = ? AND id = ?")
        .bind(1, userId)
        .bind(2, id)
        .run();
}

const char* WithdrawalStore::statusName(std::int64_t status) {
    switch (status) {
        case kApplied: return "applied";
        case kPaid: return "paid";
        case kRejected: return "rejected";
        default: return "unknown";
    }
}

// Testing the old status inside the UPDATE makes check and write one step. Of two calls for 0 to 2
// on one row, the first changes a row and returns true; the second matches none and returns false,
// so a caller can tie a refund to the result.
bool WithdrawalStore::move(std::int64_t id, std::int64_t from, std::int64_t to) {
    std::lock_guard lock(db_.mutex());
    return canMove(from, to) &&
           db_.prepare("UPDATE withdrawals SET status = ?, unread = 1 WHERE id = ? AND status = ?")
               .bind(1, to)
               .bind(2, id)
               .bind(3, from)
               .run() &&
           db_.changes() == 1;
}

}  // namespace devserver
