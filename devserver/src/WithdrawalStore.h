#pragma once
// Withdrawals from the game account: applied (status 0), done (1) or rejected (2).
#include "Database.h"

#include <cstdint>
#include <optional>
#include <string>
#include <vector>

namespace devserver {

struct Withdrawal {
    std::int64_t id = 0;
    std::int64_t userId = 0;
    std::string asset;
    std::int64_t units = 0;
    std::int64_t feeUnits = 0;
    std::int64_t created = 0;
    std::int64_t status = 0;
    std::int64_t unread = 0;
};

class WithdrawalStore {
public:
    explicit WithdrawalStore(Database& db) : db_(db) {}

    std::optional<Withdrawal> add(std::int64_t userId, const std::string& asset, std::int64_t units,
                                  std::int64_t feeUnits, std::int64_t now);
    std::vector<Withdrawal> ofUser(std::int64_t userId);
    std::optional<Withdrawal> byId(std::int64_t id);
    bool markRead(std::int64_t userId, std::int64_t id);
    // A changed state is unread until the player marks it read.
    bool setStatus(std::int64_t id, std::int64_t status);

private:
    Database& db_;
};

}  // namespace devserver
