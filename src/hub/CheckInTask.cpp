/*
 * Searches the server's task list and records one by one; LatestClaim builds on RecordOf by asking
 * it for each day in turn. The pointers handed out lead into the caller's vectors, so they last
 * only while those are left unchanged.
 */
#include "hub/CheckInTask.h"

#include "server/Utility.h"

const TasksListData* CheckInTask::Find(const std::vector<TasksListData>& tasks) {
    for (const TasksListData& task : tasks) {
        if (task.name == kName) return &task;
    }
    return nullptr;
}

const TasksRecord* CheckInTask::RecordOf(const std::vector<TasksRecord>& records, int64_t day) {
    for (const TasksRecord& record : records) {
        if (record.subId == day) return &record;
    }
    return nullptr;
}

int64_t CheckInTask::LatestClaim(const std::vector<TasksRecord>& records, size_t days) {
    int64_t last = 0;
    // Days count from zero: with days = 7 the records of subId 0 to 6 are looked at.
    for (size_t day = 0; day < days; ++day) {
        const TasksRecord* record = RecordOf(records, static_cast<int64_t>(day));
        if (record && record->updateTime > last) last = record->updateTime;
    }
    return last;
}

double CheckInTask::HoursSince(int64_t millis) {
    // For example, 5400000 milliseconds give 1.5 hours.
    return static_cast<double>(NFT::Utility::MillisecondNow() - millis) / 3600000.0;
}

std::string CheckInTask::RewardAmount(const TasksListData& day) {
    if (!day.rewards || day.rewards->empty()) return {};
    // A first reward without an amount reads as empty text, and later rewards are not consulted.
    return day.rewards->front().amount.value_or("");
}
