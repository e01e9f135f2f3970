/*
 * Stores and reads sign-in claims for one user and task at a time: add appends a claim, ofUser
 * returns them by rising id and clear deletes them all. Each method holds the database mutex until
 * it returns.
 */
#include "CheckinStore.h"

namespace devserver {

std::vector<Checkin> CheckinStore::ofUser(std::int64_t userId, std::int64_t taskId) {
    std::lock_guard lock(db_.mutex());
    std::vector<Checkin> out;
    auto stmt = db_.prepare(
        "SELECT id, user_id, task_id, sub_id, update_time FROM checkins WHERE user_id = ? AND task_id = ? ORDER BY id");
    stmt.bind(1, userId).bind(2, taskId);
    while (stmt.step()) {
        // Filled by position, so the columns of the SELECT must keep the field order of Checkin.
        out.push_back({stmt.integer(0), stmt.integer(1), stmt.integer(2), stmt.integer(3), stmt.integer(4)});
    }
    return out;
}

std::int64_t CheckinStore::add(std::int64_t userId, std::int64_t taskId, std::int64_t subId, std::int64_t time) {
    std::lock_guard lock(db_.mutex());
    db_.prepare("INSERT INTO checkins(user_id, task_id, sub_id, update_time) VALUES(?, ?, ?, ?)")
        .bind(1, userId)
        .bind(2, taskId)
        .bind(3, subId)
        .bind(4, time)
        .run();
    // last_insert_rowid belongs to the connection, so the lock has to span the insert and this
    // query; another insert in between would change the id returned.
    auto id = db_.prepare("SELECT last_insert_rowid()");
    id.step();
    return id.integer(0);
}

bool CheckinStore::clear(std::int64_t userId, std::int64_t taskId) {
    std::lock_guard lock(db_.mutex());
    return db_.prepare("DELETE FROM checkins WHERE user_id = ? AND task_id = ?").bind(1, userId).bind(2, taskId).run();
}

}  // namespace devserver
