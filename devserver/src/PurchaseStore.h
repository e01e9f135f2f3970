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

private:
    Database& db_;
};

}  // namespace devserver
