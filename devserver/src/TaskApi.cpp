// tasks:list, tasks:records, tasks:do: the seven-day sign-in "CheckIn7Days"
#include "Api.h"
#include "Amount.h"
#include "Codes.h"

#include <fmt/format.h>

#include <array>

namespace devserver {

namespace {

constexpr std::int64_t kCheckInTaskId = 1;
// In milliseconds, 86,400,000, to match ctx.now and updateTime.
constexpr std::int64_t kWindowMs = 24LL * 3600 * 1000;
// Indexed by the zero-based day. The amounts are text because replies carry them as they stand,
// and claim parses them for booking. The array's size also sets the length of the cycle in list
// and claim.
constexpr std::array<const char*, 7> kDayRewards = {"10", "20", "30", "40", "50", "60", "100"};

Json textObject(const std::string& en) {
    Json text;
    text["en"] = en;
    return text;
}

Json rewards(const char* amount) {
    Json reward;
    reward["type"] = "assets";
    reward["asset"] = "ZEP";
    reward["amount"] = amount;
    return Json::array({reward});
}

Json dayTask(std::size_t day) {
    Json task;
    // The index is zero-based and the ID one-based: day 0 gives 1 * 100 + 0 + 1 = 101 and day 6
    // gives 107, which keeps them apart from the parent task's ID 1.
    task["id"] = kCheckInTaskId * 100 + static_cast<std::int64_t>(day) + 1;
    task["name"] = fmt::format("CheckIn7Days_Day{}", day + 1);
    task["type"] = "checkin";
    task["title"] = textObject(fmt::format("Day {}", day + 1));
    task["description"] = textObject(fmt::format("Sign in on day {}", day + 1));
    task["rewards"] = rewards(kDayRewards[day]);
    task["subTasks"] = Json::array();
    return task;
}

Reply list(Context&) {
    Json task;
    task["id"] = kCheckInTaskId;
    task["name"] = "CheckIn7Days";
    task["type"] = "checkin";
    task["title"] = textObject("Seven-day sign-in");
    task["description"] = textObject("Sign in once every 24 hours for seven days");
    // The parent task carries the reward of the first day; the amounts of the single days are in
    // subTasks.
    task["rewards"] = rewards(kDayRewards[0]);
    task["subTasks"] = Json::array();
    for (std::size_t day = 0; day < kDayRewards.size(); ++day) {
        task["subTasks"].push_back(dayTask(day));
    }
    return Reply::ok(Json::array({task}));
}

// None stands both for an absent parameter and for one that parseInteger does not accept, so
// callers answer the two cases alike.
std::optional<std::int64_t> taskId(Context& ctx) {
    const auto text = ctx.param("taskId", 20);
    return text ? parseInteger(*text, 0, INT64_MAX) : std::nullopt;
}

Reply unknownTask() { return Reply::refuse(codes::kUnknownTask, "Unknown task"); }

Reply records(Context& ctx) {
    const auto id = taskId(ctx);
    const auto startText = ctx.param("pageStart", 20);
    const auto sizeText = ctx.param("pageSize", 20);
    const auto start = startText ? parseInteger(*startText, 0, INT64_MAX) : std::nullopt;
    const auto size = sizeText ? parseInteger(*sizeText, 1, 1000) : std::nullopt;
    // All three parameters are parsed before the first check, and the checks fix which refusal
    // wins: taskId, pageStart, pageSize, then the unknown task.
    if (!id) {
        return Reply::missing("taskId");
    }
    if (!start) {
        return Reply::missing("pageStart");
    }
    if (!size) {
        return Reply::missing("pageSize");
    }
    if (*id != kCheckInTaskId) {
        return unknownTask();
    }
    // All check-ins of the player are loaded and paged in memory, since the reply needs the total
    // as well as the page.
    const auto all = ctx.s.checkins.ofUser(ctx.me().id, *id);
    // The start is clamped to the number of records while still a 64-bit value, so a pageStart
    // past the end yields an empty page. With 7 records, pageStart 5 and pageSize 3, the loop
    // takes indices 5 and 6.
    Json page = Json::array();
    // pageStart counts records.
    for (std::size_t i =
             static_cast<std::size_t>(std::min<std::int64_t>(*start, static_cast<std::int64_t>(all.size())));
         i < all.size() && page.size() < static_cast<std::size_t>(*size); ++i) {
        Json record;
        record["recordId"] = std::to_string(all[i].id);
        record["userId"] = all[i].userId;
        record["taskId"] = all[i].taskId;
        record["subId"] = all[i].subId;
        record["progress"] = 1;
        record["updateTime"] = all[i].updateTime;
        record["status"] = 1;
        page.push_back(std::move(record));
    }
    Json data;
    // The total over all pages, not the length of this one.
    data["count"] = static_cast<std::int64_t>(all.size());
    data["list"] = std::move(page);
    return Reply::ok(std::move(data));
}

// One claim per rolling 24 hours of the server clock; after day 7 a new cycle starts at day 1.
Reply claim(Context& ctx) {
    const auto id = taskId(ctx);
    if (!id) {
        return Reply::missing("taskId");
    }
    if (*id != kCheckInTaskId) {
        return unknownTask();
    }
    // Filled in by the lambda. It stays empty when the reward cannot be added, and the last line
    // then answers with the general refusal.
    std::optional<Reply> reply;
    // The lambda returns true only on the path where both the check-in and its reward were booked.
    ctx.s.db.transaction([&] {
        auto done = ctx.s.checkins.ofUser(ctx.me().id, *id);
        // The newest time is searched for, so the order of the records does not matter. This comes
        // before a full cycle is cleared, so the 24 hours also apply between day 7 and the next
        // day 1.
        std::int64_t last = 0;
        for (const auto& record : done) {
            last = std::max(last, record.updateTime);
        }
        if (!done.empty() && ctx.now - last < kWindowMs) {
            // Rounds up to whole hours: with 5,400,000 ms left, (5,400,000 + 3,599,999) /
            // 3,600,000 gives 2, and a single remaining millisecond still gives 1.
            const std::int64_t hours = (kWindowMs - (ctx.now - last) + 3599999) / 3600000;
            reply = Reply::refuse(codes::kSignedInRecently,
                                  fmt::format("Already signed in; the next day opens in {} hours", hours));
            return false;
        }
        // The stored records and the local copy are emptied together; otherwise day would be 7
        // below, one past the end of kDayRewards.
        if (done.size() >= kDayRewards.size()) {
            ctx.s.checkins.clear(ctx.me().id, *id);
            done.clear();
        }
        // The number of past claims is the index of the next day: after three claims day is 3,
        // which books "40" for the fourth day.
        const std::size_t day = done.size();
        const std::int64_t recordId = ctx.s.checkins.add(ctx.me().id, *id, static_cast<std::int64_t>(day), ctx.now);
        const auto amount = parseAmount(kDayRewards[day]).value_or(0);
        if (!ctx.s.assets.add(ctx.me().id, kGameAccount, "ZEP", amount, ctx.now)) {
            return false;
        }
        Json entry;
        entry["rewardId"] = std::to_string(recordId);
        entry["userId"] = ctx.me().id;
        entry["rewardTime"] = ctx.now;
        entry["recordType"] = "CheckIn7Days";
        entry["assetsType"] = "ZEP";
        entry["amount"] = kDayRewards[day];
        reply = Reply::ok(Json::array({entry}));
        return true;
    });
    return reply ? *reply : Reply::refuse(codes::kBadParameter, "The sign-in could not be booked, try again");
}

}  // namespace

std::vector<Route> taskRoutes() {
    return {
        {"tasks:list", Method::Get, true, list},
        {"tasks:records", Method::Get, true, records},
        {"tasks:do", Method::Post, true, claim},
    };
}

}  // namespace devserver
