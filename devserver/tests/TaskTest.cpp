/*
 * Checks the seven-day check-in task through the server's API: what the task list shows, when a
 * claim is accepted and what the records hold afterwards. The tests look up the task id, claim
 * with tasks:do and move the server's clock through ctl instead of waiting. Records and balance
 * then show what the claims did.
 */
#include "ServerTest.h"

namespace devserver::test {

namespace {

class TaskTest : public ServerTest {
protected:
    // Finds the id by task name and returns it as text, since request parameters are strings. An
    // empty string means no task matched.
    std::string taskId() {
        const Json list = get("tasks:list")["data"];
        for (const auto& task : list) {
            if (task["name"] == "CheckIn7Days") {
                return std::to_string(task["id"].get<long long>());
            }
        }
        return "";
    }
    Json records(const std::string& id) {
        return get("tasks:records", {{"taskId", id}, {"pageStart", "0"}, {"pageSize", "500"}})["data"];
    }
};

TEST_F(TaskTest, SevenDaysWithRewards) {
    const Json list = get("tasks:list")["data"];
    ASSERT_EQ(list.size(), 1u);
    EXPECT_EQ(list[0]["name"], "CheckIn7Days");
    ASSERT_EQ(list[0]["subTasks"].size(), 7u);
    for (const auto& day : list[0]["subTasks"]) {
        EXPECT_TRUE(day["rewards"][0]["amount"].is_string());
        EXPECT_TRUE(day["title"]["en"].is_string());
    }
    EXPECT_EQ(list[0]["subTasks"][6]["rewards"][0]["amount"], "100");
}

TEST_F(TaskTest, OneClaimPerRollingDayByTheServerClock) {
    const std::string id = taskId();
    ctl({"balance", "--asset", "ZEP", "--set", "0"});
    EXPECT_EQ(records(id)["list"].size(), 0u);
    const Json first = post("tasks:do", {{"taskId", id}});
    ASSERT_EQ(first["success"], true);
    EXPECT_EQ(first["data"][0]["amount"], "10");
    const Json again = post("tasks:do", {{"taskId", id}});
    EXPECT_EQ(again["code"], "SD091");
    EXPECT_FALSE(again["msg"].get<std::string>().empty());
    ctl({"clock", "--advance", "23h"});
    EXPECT_EQ(post("tasks:do", {{"taskId", id}})["code"], "SD091");
    // 23h plus 1h makes exactly 24h since the first claim, and that is already enough for the
    // second.
    ctl({"clock", "--advance", "1h"});
    EXPECT_EQ(post("tasks:do", {{"taskId", id}})["success"], true);
    const Json done = records(id);
    ASSERT_EQ(done["list"].size(), 2u);
    EXPECT_EQ(done["list"][0]["subId"], 0);
    EXPECT_EQ(done["list"][1]["subId"], 1);
    EXPECT_GT(done["list"][1]["updateTime"].get<long long>(), done["list"][0]["updateTime"].get<long long>());
    // The balance was set to 0 and the first claim paid 10, so 30 means the second day paid 20.
    EXPECT_EQ(get("assets:balance")["data"][0]["balance"], "30");
}

TEST_F(TaskTest, AfterTheSeventhDayANewCycleStarts) {
    const std::string id = taskId();
    // Eight claims, 25h apart: days 0 to 6 fill the cycle and day 7 opens the next, so the records
    // then hold one entry with subId 0.
    for (int day = 0; day < 8; ++day) {
        ASSERT_EQ(post("tasks:do", {{"taskId", id}})["success"], true) << day;
        ctl({"clock", "--advance", "25h"});
    }
    const Json done = records(id);
    ASSERT_EQ(done["list"].size(), 1u);
    EXPECT_EQ(done["list"][0]["subId"], 0);
}

TEST_F(TaskTest, BadParametersAreRefusals) {
    const std::string id = taskId();
    // In order: no pageSize, a negative start, a size that is no number, an id in exponent form,
    // and an id that matches no task.
    const std::vector<Params> bad = {
        {{"taskId", id}, {"pageStart", "0"}},
        {{"taskId", id}, {"pageStart", "-1"}, {"pageSize", "500"}},
        {{"taskId", id}, {"pageStart", "0"}, {"pageSize", "x"}},
        {{"taskId", "1e3"}, {"pageStart", "0"}, {"pageSize", "500"}},
        {{"taskId", "99"}, {"pageStart", "0"}, {"pageSize", "500"}},
    };
    for (const auto& params : bad) {
        EXPECT_EQ(get("tasks:records", params)["success"], false);
    }
    EXPECT_EQ(post("tasks:do", {{"taskId", "99"}})["code"], "SD090");
    EXPECT_EQ(post("tasks:do")["code"], "SD001");
}

}  // namespace

}  // namespace devserver::test
