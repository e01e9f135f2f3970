/*
 * Records potion orders and answers when a player last bought a product. Cool-downs are derived
 * from these rows, so changing their times changes the cool-downs.
 */
#include "PurchaseStore.h"

namespace devserver {

std::int64_t PurchaseStore::add(std::int64_t userId, const std::string& productId, const std::string& hippo,
                                std::int64_t priceUnits, std::int64_t now) {
    std::lock_guard lock(db_.mutex());
    db_.prepare("INSERT INTO purchases(user_id, product_id, hippo, price_units, created) VALUES(?, ?, ?, ?, ?)")
        .bind(1, userId)
        .bind(2, productId)
        .bind(3, hippo)
        .bind(4, priceUnits)
        .bind(5, now)
        .run();
    // Read under the lock that covered the INSERT, so no other insert on this connection can
    // replace the id first.
    auto id = db_.prepare("SELECT last_insert_rowid()");
    id.step();
    return id.integer(0);
}

std::optional<std::int64_t> PurchaseStore::lastTime(std::int64_t userId, const std::string& productId) {
    std::lock_guard lock(db_.mutex());
    auto stmt = db_.prepare("SELECT MAX(created) FROM purchases WHERE user_id = ? AND product_id = ?");
    stmt.bind(1, userId).bind(2, productId);
    // MAX over no rows still yields one row, holding NULL, so the null test is what detects a
    // product never bought.
    if (!stmt.step() || stmt.isNull(0)) {
        return std::nullopt;
    }
    return stmt.integer(0);
}

bool PurchaseStore::backdate(std::int64_t userId, const std::string& productId, std::int64_t ms) {
    std::lock_guard lock(db_.mutex());
    // Shifts all matching rows, not just the newest, so the maximum that lastTime reads drops by
    // exactly ms.
    return db_.prepare("UPDATE purchases SET created = created - ? WHERE user_id = ? AND product_id = ?")
        .bind(1, ms)
        .bind(2, userId)
        .bind(3, productId)
        .run();
}

}  // namespace devserver
