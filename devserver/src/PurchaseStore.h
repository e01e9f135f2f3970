#pragma once
// Potion purchases: the order record and the time of the last one (for cool-downs).
#include "Database.h"

#include <cstdint>
#include <optional>
#include <string>

namespace devserver {

class PurchaseStore {
public:
    explicit PurchaseStore(Database& db) : db_(db) {}

    std::int64_t add(std::int64_t userId, const std::string& productId, const std::string& hippo,
                     std::int64_t priceUnits, std::int64_t now);
    std::optional<std::int64_t> lastTime(std::int64_t userId, const std::string& productId);
    // Moves the player's purchases of the product `ms` into the past (ends their cool-down).
    bool backdate(std::int64_t userId, const std::string& productId, std::int64_t ms);

private:
    Database& db_;
};

}  // namespace devserver
