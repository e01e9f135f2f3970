#pragma once
// Withdrawals from the game account: applied (status 0), then paid (1) or rejected (2), both final.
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
    static constexpr std::int64_t kApplied = 0;
    static constexpr std::int64_t kPaid = 1;
    static constexpr std::int64_t kRejected = 2;

    // The one state machine: applied -> paid or applied -> rejected; nothing leaves a final state.
    static bool canMove(std::int64_t from, std::int64_t to) {
        return from == kApplied && (to == kPaid || to == kRejected);
    }
    static const char* statusName(std::int64_t status);

    explicit WithdrawalStore(Database& db) : db_(db) {}

    std::optional<Withdrawal> add(std::int64_t userId, const std::string& asset, std::int64_t units,
                                  std::int64_t feeUnits, std::int64_t now);
    std::vector<Withdrawal> ofUser(std::int64_t userId);
    std::optional<Withdrawal> byId(std::int64_t id);
    bool markRead(std::int64_t userId, std::int64_t id);
    // Moves from `from` to `to` (false when the row is no longer in `from`); unread until the player reads it.
    bool move(std::int64_t id, std::int64_t from, std::int64_t to);

private:
    Database& db_;
};

}  // namespace devserver
