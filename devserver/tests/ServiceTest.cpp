/*
 * Checks behaviour shared by the whole service: its status switch, token checks, HTTP errors,
 * persistence across a restart and concurrent use. Refusals come in two layers. Requests that are
 * wrong at HTTP level get a 4xx status, while the rest get an envelope whose code names the
 * reason, so the tests check which layer answers.
 */
#include "ServerTest.h"

#include <atomic>
#include <thread>

namespace devserver::test {

namespace {

using ServiceTest = ServerTest;

TEST_F(ServiceTest, StatusAndMinimumVersionComeFromCtl) {
    Json status = checked(client.get("server:status"))["data"];
    EXPECT_EQ(status["status"], "running");
    EXPECT_EQ(status["forceUpdateMinVersion"], 0);
    ctl({"min-version", "7"});
    ctl({"status", "stop"});
    status = checked(client.get("server:status"))["data"];
    EXPECT_EQ(status["status"], "stop");
    EXPECT_EQ(status["forceUpdateMinVersion"], 7);
    // The status request still answers while the service is stopped; only its content changes.
    EXPECT_EQ(get("nfts:myHippos")["code"], "SD002") << "a stopped service refuses play";
    ctl({"status", "running"});
    EXPECT_EQ(get("nfts:myHippos")["success"], true);
    // The state name is case-sensitive, so a capital letter is refused.
    EXPECT_NE(server.ctl({"status", "Stop"}).exitCode, 0);
}

TEST_F(ServiceTest, EveryAuthorisedPathRefusesAMissingOrUnknownToken) {
    // The flag is true for paths called with POST. It must match the path's method, because a
    // wrong method is answered with 405 and no envelope could be checked.
    const std::vector<std::pair<std::string, bool>> paths = {
        {"sys:resourcesUrls", false},     {"game:vpnConfig", false},
        {"wallet:create", true},          {"wallet:refreshToken", true},
        {"wallet:balance", false},        {"wallet:exportKey", false},
        {"user:modifyName", true},        {"user:bindEmail", true},
        {"user:sendVerifyCode", false},   {"user:setAvatar", true},
        {"user:avatarList", false},       {"user:profile", false},
        {"game:getUsingHippo", false},    {"game:setUsingHippo", true},
        {"game:earnedCalculation", true}, {"game:stamina", false},
        {"nfts:myHippos", false},         {"tasks:list", false},
        {"tasks:records", false},         {"tasks:do", true},
        {"product:list", false},          {"product:buy", false},
        {"assets:balance", false},        {"assets:exchangeRate", false},
        {"assets:exchange", true},        {"withdraw:queryFee", false},
        {"withdraw:apply", true},         {"withdraw:userRecords", false},
        {"withdraw:updateUnread", true},
    };
    for (const auto& [path, isPost] : paths) {
        // The last value holds a valid token behind a "Bearer " prefix: the server expects the
        // bare token and treats this one as unknown.
        for (const std::string& bad : {std::string(""), std::string("bogus"), "Bearer " + token}) {
            const auto reply = isPost ? client.post(path, {}, bad) : client.get(path, {}, bad);
            ASSERT_TRUE(isEnvelope(reply)) << path;
            EXPECT_EQ(reply.json()["code"], "SD401") << path << " with '" << bad << "'";
        }
    }
}

TEST_F(ServiceTest, TransportFaultsAreHttpErrors) {
    EXPECT_EQ(client.get("no:such").status, 404);
    EXPECT_EQ(client.post("nfts:myHippos", {}, token).status, 405);
    EXPECT_EQ(client.get("wallet:login").status, 405);
    EXPECT_EQ(client.post("wallet:login?mnemonic=x", {}).status, 400) << "a phrase never travels in a query";
    // Two size limits apply: 70000 characters are refused at HTTP level with 413, while 5000 get
    // through to the handler, which answers SD001.
    EXPECT_EQ(client.post("wallet:login", {{"mnemonic", std::string(70000, 'a')}}).status, 413);
    const auto tooLong = client.post("wallet:login", {{"mnemonic", std::string(5000, 'a')}});
    EXPECT_TRUE(isEnvelope(tooLong));
    EXPECT_EQ(tooLong.json()["code"], "SD001");
}

TEST_F(ServiceTest, StateAndKeysSurviveARestart) {
    // Read before the restart, so that a key generated anew at start would show as a difference.
    const std::string key = server.settings()["registrationTestKey"];
    ctl({"balance", "--asset", "ZEP", "--set", "4242"});
    server.stop();
    server.start();
    HttpsClient again = server.client();
    EXPECT_EQ(server.settings()["registrationTestKey"], key);
    // Logging in with the same words must find the same wallet, which the balance of 4242 proves.
    const Json login = checked(again.post("wallet:login", {{"mnemonic", wallet["words"]}}));
    ASSERT_EQ(login["success"], true);
    EXPECT_EQ(checked(again.get("assets:balance", {}, login["data"]["token"]))["data"][0]["balance"], "4242");
    EXPECT_EQ(checked(again.get("user:profile", {}, token))["success"], true) << "tokens survive too";
}

TEST_F(ServiceTest, EightConcurrentClientsOfTwoHundredRequests) {
    // Eight threads add to this counter, so it is atomic; it is checked once, after they have all
    // ended.
    std::atomic<int> failures{0};
    std::vector<std::thread> threads;
    for (int t = 0; t < 8; ++t) {
        // The thread number is copied because the loop changes t while the thread runs. Everything
        // else is captured by reference and outlives the threads, which are joined below.
        threads.emplace_back([&, t] {
            // Each thread has its own client, so no connection is shared between threads.
            HttpsClient mine = server.client();
            for (int i = 0; i < 200; ++i) {
                HttpReply reply;
                // Adding t staggers the threads: at i = 0, thread 0 asks for the status and thread
                // 1 for the hippos, so different handlers tend to run at the same time.
                switch ((i + t) % 4) {
                    case 0: reply = mine.get("server:status"); break;
                    case 1: reply = mine.get("nfts:myHippos", {}, token); break;
                    case 2: reply = mine.get("assets:balance", {}, token); break;
                    default: reply = mine.get("product:list", {}, token); break;
                }
                if (!isEnvelope(reply) || reply.json()["success"] != true) {
                    ++failures;
                }
            }
        });
    }
    for (auto& thread : threads) {
        thread.join();
    }
    EXPECT_EQ(failures.load(), 0);
}

}  // namespace

}  // namespace devserver::test
