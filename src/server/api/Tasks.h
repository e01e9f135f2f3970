/*
 * Declares the calls that list tasks, page through their records and carry one out; each takes a
 * callback for its typed reply and an optional owner component.
 */
#pragma once
#include <string>

#include "frame/Singleton.h"
#include "server/ApiOperation.h"
#include "server/api/TasksRecords.h"

namespace NFT::API {

// The task calls of the seven-day sign-in.
class Tasks : public Singleton<Tasks> {
public:
    static std::string Tasks_List_URL();
    static std::string Tasks_Records_URL();
    static std::string Tasks_Do_URL();

    void Tasks_List(Callback<TasksListResult> callback, engine::Component* owner = nullptr);
    // Ids and paging values go in as text, although TasksRecord::taskId is an int64_t, so callers
    // convert.
    void Tasks_Records(const std::string& taskId, const std::string& pageStart, const std::string& pageSize,
                       Callback<TasksRecordsResult> callback, engine::Component* owner = nullptr);
    void Tasks_Do(const std::string& taskId, Callback<TasksDoResult> callback, engine::Component* owner = nullptr);
};

}  // namespace NFT::API
