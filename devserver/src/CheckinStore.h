#pragma once
// Claimed days of the seven-day sign-in task, one row per claim of the current cycle.
#include "Database.h"

#include <cstdint>
#include <vector>

namespace devserver {

struct Checkin {
    std::int64_t id = 0;
    std::int64_t userId = 0;
    std::int64_t taskId = 0;
    std::int64_t subId = 0;
    std::int64_t updateTime = 0;
};

class CheckinStore {
public:
    explicit CheckinStore(Database& db) : db_(db) {}

    std::vector<Checkin> ofUser(std::int64_t userId, std::int64_t taskId);
    std::int64_t add(std::int64_t userId, std::int64_t taskId, std::int64_t subId, std::int64_t time);
    bool clear(std::int64_t userId, std::int64_t taskId);

private:
    Database& db_;
};

}  // namespace devserver
