#pragma once
#include <cstdint>
#include <string>
#include <string_view>
#include <vector>

#include "server/api/TasksRecords.h"

// The seven-day sign-in as the server's task list and records describe it.
struct CheckInTask {
    static constexpr std::string_view kName = "CheckIn7Days";
    static constexpr const char* kPageStart = "0";
    static constexpr const char* kPageSize = "500";
    static constexpr double kWindowHours = 24.0;

    // The first task of the list named "CheckIn7Days", none when there is none.
    static const TasksListData* Find(const std::vector<TasksListData>& tasks);
    // The first record of the day with this index, none when the day is not done.
    static const TasksRecord* RecordOf(const std::vector<TasksRecord>& records, int64_t day);
    // The time of the latest claim among the first `days` days, each day counted by its first
    // record only; 0 when none was claimed.
    static int64_t LatestClaim(const std::vector<TasksRecord>& records, size_t days);
    // Hours from `millis` (server time) to now by the device clock.
    static double HoursSince(int64_t millis);
    // The first reward's amount of a day, empty when the day has none.
    static std::string RewardAmount(const TasksListData& day);
};
