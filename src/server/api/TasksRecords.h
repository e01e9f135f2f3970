/*
 * Describes the replies to the task calls as plain structs, each with a Fields() table that links
 * its members to JSON names. The quoted name is the wire format, so a member may be renamed but
 * its text may not. A task holds its title, rewards and sub-tasks of its own type, while a records
 * reply puts its rows in a list beside a count. Text and nested parts are optional, so callers
 * test them before use; numbers carry defaults instead.
 */
#pragma once
#include <cstdint>
#include <optional>
#include <string>
#include <vector>

#include "engine/json/Field.h"
#include "server/ApiResult.h"

// Holds English text only; another language would need both a member and an entry in Fields().
struct Title {
    std::optional<std::string> en;
    static constexpr auto Fields() { return engine::json::Fields(engine::json::Field("en", &Title::en)); }
};

struct Description {
    std::optional<std::string> en;
    static constexpr auto Fields() { return engine::json::Fields(engine::json::Field("en", &Description::en)); }
};

struct Rewards {
    std::optional<std::string> type;
    std::optional<std::string> asset;
    // What the sign-in day button shows (first entry only).
    std::optional<std::string> amount;

    static constexpr auto Fields() {
        namespace json = engine::json;
        return json::Fields(json::Field("type", &Rewards::type), json::Field("asset", &Rewards::asset),
                            json::Field("amount", &Rewards::amount));
    }
};

// Refers to itself through subTasks, which compiles because std::vector accepts an element type
// that is still incomplete (since C++17); a plain std::optional<TasksListData> member would not.
struct TasksListData {
    int64_t id = 0;
    // "CheckIn7Days" for the seven-day sign-in.
    std::optional<std::string> name;
    std::optional<std::string> type;
    std::optional<Title> title;
    std::optional<Description> description;
    std::optional<std::vector<Rewards>> rewards;
    // The task's steps in order; the sign-in's days.
    std::optional<std::vector<TasksListData>> subTasks;

    static constexpr auto Fields() {
        namespace json = engine::json;
        using D = TasksListData;
        return json::Fields(json::Field("id", &D::id), json::Field("name", &D::name), json::Field("type", &D::type),
                            json::Field("title", &D::title), json::Field("description", &D::description),
                            json::Field("rewards", &D::rewards), json::Field("subTasks", &D::subTasks));
    }
};

using TasksListResult = ApiResult<std::optional<std::vector<TasksListData>>>;

// Points to its task by taskId and to the step by subId. The subId default of -1 lies outside the
// steps, which count from 0, so a default-built record does not pass for the first step.
struct TasksRecord {
    std::optional<std::string> recordId;
    int64_t userId = 0;
    int64_t taskId = 0;
    // Index from 0 of the step this record completes.
    int64_t subId = -1;
    int64_t progress = 0;
    int64_t updateTime = 0;
    int64_t status = 0;

    static constexpr auto Fields() {
        namespace json = engine::json;
        using D = TasksRecord;
        return json::Fields(json::Field("recordId", &D::recordId), json::Field("userId", &D::userId),
                            json::Field("taskId", &D::taskId), json::Field("subId", &D::subId),
                            json::Field("progress", &D::progress), json::Field("updateTime", &D::updateTime),
                            json::Field("status", &D::status));
    }
};

// The two members are separate reply fields and nothing here ties them together; loop over the
// list's own size, not over count.
struct TasksRecordsData {
    int64_t count = 0;
    std::optional<std::vector<TasksRecord>> list;

    static constexpr auto Fields() {
        namespace json = engine::json;
        return json::Fields(json::Field("count", &TasksRecordsData::count),
                            json::Field("list", &TasksRecordsData::list));
    }
};

using TasksRecordsResult = ApiResult<std::optional<TasksRecordsData>>;

// Asset and amount are text as in Rewards, but the JSON name here is "assetsType", not "asset".
struct TasksDoData {
    std::optional<std::string> rewardId;
    int64_t userId = 0;
    int64_t rewardTime = 0;
    std::optional<std::string> recordType;
    std::optional<std::string> assetsType;
    std::optional<std::string> amount;

    static constexpr auto Fields() {
        namespace json = engine::json;
        using D = TasksDoData;
        return json::Fields(json::Field("rewardId", &D::rewardId), json::Field("userId", &D::userId),
                            json::Field("rewardTime", &D::rewardTime), json::Field("recordType", &D::recordType),
                            json::Field("assetsType", &D::assetsType), json::Field("amount", &D::amount));
    }
};

using TasksDoResult = ApiResult<std::optional<std::vector<TasksDoData>>>;
