/*
 * Sends the three task requests: the list, the records of one task and the carrying out of a task.
 * The first two are GETs and the last is a POST. Each hands its callback and owner on to the
 * shared operation runner, which reads the reply into the result type named in the call.
 */
#include "server/api/Tasks.h"

#include "server/NFTConfig.h"

namespace NFT::API {

using Method = engine::HttpRequest::Method;

std::string Tasks::Tasks_List_URL() { return NFTConfig::RootUrl() + "tasks:list"; }
std::string Tasks::Tasks_Records_URL() { return NFTConfig::RootUrl() + "tasks:records"; }
std::string Tasks::Tasks_Do_URL() { return NFTConfig::RootUrl() + "tasks:do"; }

void Tasks::Tasks_List(Callback<TasksListResult> callback, engine::Component* owner) {
    RunOperation<TasksListResult>({Method::Get, Tasks_List_URL(), std::nullopt}, std::move(callback), owner);
}

// The page bounds are texts and go out just as the caller gives them, so number formatting is the
// caller's part.
void Tasks::Tasks_Records(const std::string& taskId, const std::string& pageStart, const std::string& pageSize,
                          Callback<TasksRecordsResult> callback, engine::Component* owner) {
    engine::HttpFields datas{{"taskId", taskId}, {"pageStart", pageStart}, {"pageSize", pageSize}};
    // The fields are moved into the request, so `datas` must not be used after this.
    RunOperation<TasksRecordsResult>({Method::Get, Tasks_Records_URL(), std::move(datas)}, std::move(callback), owner);
}

// The task id is the sole field sent.
void Tasks::Tasks_Do(const std::string& taskId, Callback<TasksDoResult> callback, engine::Component* owner) {
    RunOperation<TasksDoResult>({Method::Post, Tasks_Do_URL(), engine::HttpFields{{"taskId", taskId}}},
                                std::move(callback), owner);
}

}  // namespace NFT::API
