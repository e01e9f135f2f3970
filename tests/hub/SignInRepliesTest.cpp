/*
 * Drives the sign-in panel and its TryShow check with canned server replies, while the device
 * clock is pinned so that a record's age in hours is exact. A test first sets the task list and
 * the records, then asks TryShow or opens the panel directly, and reads which state groups show on
 * the day buttons. The replies have to be in place before either call, since both fetch the task
 * list. Days are indexed from zero, so index 0 is day 1.
 */
#include <gtest/gtest.h>

#include <string>

#include <fmt/format.h>

#include "engine/core/Log.h"
#include "hub/HubClient.h"
#include "hub/NFT_SignIn.h"
#include "server/RecordingServer.h"

namespace {

constexpr int64_t kHour = 3600 * 1000;

// Replies the devserver never gives: a task list without the sign-in, fewer days than buttons, two
// records for one day.
class SignInRepliesTest : public ::testing::Test {
protected:
    // Settings() reads server_, so this relies on server_ and data_ being declared, and therefore
    // constructed, before client_. The log is cleared so that a later Contains sees only what this
    // test wrote.
    SignInRepliesTest() : client_(Settings(), data_.path()) {
        engine::Log::ClearMemory();
        client_.device().fixed = kNow;
    }

    engine::Settings Settings() {
        engine::Settings settings;
        settings.test = true;
        settings.testBaseUrl = server_.base();
        settings.productionBaseUrl = server_.base();
        settings.caFile = server_.certificate().string();
        return settings;
    }

    // A task list with one task of this name and `days` days rewarding 1, 2, 3, ...
    void Tasks(const std::string& name, int days) {
        std::string subTasks;
        for (int day = 0; day < days; ++day) {
            // Doubled braces are literal ones to fmt. With two days the list holds ids 100 and 101
            // with amounts "1" and "2", sent as strings; the comma goes before each entry but the
            // first.
            subTasks += fmt::format(R"({}{{"id":{},"name":"day","rewards":[{{"amount":"{}"}}]}})", day ? "," : "",
                                    100 + day, day + 1);
        }
        server_.SetReply("tasks:list",
                         {200, fmt::format(R"({{"code":"200","data":[{{"id":7,"name":"{}","subTasks":[{}]}}],)"
                                           R"("msg":"success","success":true}})",
                                           name, subTasks)});
    }
    // Records given as (day, hours before now).
    void Records(std::initializer_list<std::pair<int, int64_t>> records) {
        std::string list;
        for (const auto& [day, hoursAgo] : records) {
            // The entries keep the order given, which matters when one day has two records. {0,
            // 30} becomes subId 0 with updateTime 1767225600000 - 108000000 = 1767117600000.
            list += fmt::format(R"({}{{"subId":{},"updateTime":{}}})", list.empty() ? "" : ",", day,
                                kNow - hoursAgo * kHour);
        }
        server_.SetReply("tasks:records", {200, fmt::format(R"({{"code":"200","data":{{"count":{},"list":[{}]}},)"
                                                            R"("msg":"success","success":true}})",
                                                            records.size(), list)});
    }

    // Waits for the callback and returns its answer. If none comes the result stays empty, which
    // equals neither true nor false, so the caller's comparison fails too.
    std::optional<bool> TryShow() {
        std::optional<bool> answer;
        NFT_SignIn::TryShow([&](bool opened) { answer = opened; });
        EXPECT_TRUE(client_.RunUntil([&] { return answer.has_value(); }));
        return answer;
    }
    NFT_SignIn* Open() {
        NFT_SignIn* panel = client_.root().OpenUI<NFT_SignIn>();
        EXPECT_TRUE(client_.Settle());
        return panel;
    }
    // Asks for activeInHierarchy, so a state group inside a hidden button or a hidden State parent
    // does not count as shown.
    bool Shown(NFT_SignIn& panel, int day, const char* child) {
        return panel.SignInBtns.at(static_cast<size_t>(day))->gameObject().Find(child)->activeInHierarchy();
    }

    static constexpr int64_t kNow = 1767225600000;  // 2026-01-01 00:00 UTC

    RecordingServer server_;
    TempFolder data_;
    HubClient client_;
};

TEST_F(SignInRepliesTest, OnlyTheFirstRecordOfADayCounts) {
    Tasks("CheckIn7Days", 7);
    // Day 1's first record is 30 hours old; a second one 1 hour old is not looked at.
    Records({{0, 30}, {0, 1}});
    // True only because the 30 hour old record is used; the 1 hour old one would still be inside
    // the 24 hour wait.
    EXPECT_EQ(TryShow(), true);
    NFT_SignIn* panel = client_.Panel<NFT_SignIn>();
    ASSERT_TRUE(panel && client_.Settle());
    EXPECT_TRUE(Shown(*panel, 0, "State/1"));
    EXPECT_TRUE(Shown(*panel, 1, "State/2"));
}

TEST_F(SignInRepliesTest, ADayWithoutARecordIsNotDoneEvenAfterALaterOne) {
    Tasks("CheckIn7Days", 7);
    Records({{0, 50}, {2, 30}});
    NFT_SignIn* panel = Open();
    EXPECT_TRUE(Shown(*panel, 0, "State/1"));
    EXPECT_FALSE(Shown(*panel, 1, "State/1")) << "day 2 has no record";
    EXPECT_TRUE(Shown(*panel, 2, "State/1"));
    EXPECT_TRUE(Shown(*panel, 3, "State/2")) << "the day after the highest claimed one is current";
}

TEST_F(SignInRepliesTest, WithoutTheSignInTaskNothingOpensAndTheDaysStayHidden) {
    Tasks("CheckIn30Days", 7);
    Records({});
    EXPECT_EQ(TryShow(), false);
    // Opened directly because TryShow refused, to check what the panel itself draws without its
    // task.
    NFT_SignIn* panel = Open();
    for (int day = 0; day < 7; ++day)
        EXPECT_FALSE(panel->SignInBtns[static_cast<size_t>(day)]->gameObject().activeSelf());
    EXPECT_EQ(server_.Requests().back().path, "tasks:list") << "no records asked for";
}

TEST_F(SignInRepliesTest, ButtonsBeyondTheTasksDaysStayHidden) {
    Tasks("CheckIn7Days", 3);
    Records({{0, 80}, {1, 50}, {2, 26}});
    NFT_SignIn* panel = Open();
    for (int day = 0; day < 7; ++day) {
        EXPECT_EQ(panel->SignInBtns[static_cast<size_t>(day)]->gameObject().activeSelf(), day < 3) << day;
    }
    EXPECT_TRUE(engine::Log::Contains("NFT_SignIn: 7 day buttons but the task has 3 days"));
    EXPECT_EQ(TryShow(), true) << "26 hours after the last of its three days";
}

// The id 7 comes from the canned task list, so finding it in both requests shows that it was read
// from the reply.
TEST_F(SignInRepliesTest, TheClaimAndTheRecordsAskForTheTaskByItsId) {
    Tasks("CheckIn7Days", 7);
    Records({});
    NFT_SignIn* panel = Open();
    panel->SignInBtns[0]->Click();
    ASSERT_TRUE(client_.Settle());
    bool records = false, claim = false;
    for (const auto& request : server_.Requests()) {
        if (request.path == "tasks:records") {
            // Assigned afresh for each matching request, so the last records request decides the
            // result.
            records = request.target == "/api/v1/tasks:records?taskId=7&pageStart=0&pageSize=500";
        }
        if (request.path == "tasks:do") claim = request.method == "POST" && request.body == "taskId=7";
    }
    EXPECT_TRUE(records);
    EXPECT_TRUE(claim);
}

}  // namespace
