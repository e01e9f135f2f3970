/*
 * Plants faults in the server through ctl and checks what a client then receives. Each test sets a
 * fault for a path, sends requests through the fixture's client and judges the replies by
 * transport result, status, body or elapsed time. A fault given a count wears off after that many
 * requests to its path, and one without a count stays until clear-faults.
 */
#include "ServerTest.h"

#include <chrono>

namespace devserver::test {

namespace {

using FaultTest = ServerTest;

// What the client's reader makes of a reply: a record only for HTTP < 400, a JSON object, `code` a string.
bool readable(const HttpReply& reply) {
    if (reply.curl != CURLE_OK || reply.status >= 400 || reply.body.empty()) {
        return false;
    }
    // The object check must come before the lookup, because indexing a const JSON value that is
    // not an object throws.
    const Json json = reply.json();
    return !json.is_discarded() && json.is_object() && json["code"].is_string();
}

TEST_F(FaultTest, EveryFaultShapeHitsTheNextRequestOnly) {
    struct Case {
        const char* kind;
        CURLcode curl;
        long status;
        bool json;  // body parses as JSON
    };
    const std::vector<Case> cases = {
        {"http500", CURLE_OK, 500, true},   {"nonjson", CURLE_OK, 200, false},        {"empty", CURLE_OK, 200, false},
        {"wrongtype", CURLE_OK, 200, true}, {"drop", CURLE_PARTIAL_FILE, 200, false},
    };
    for (const auto& c : cases) {
        ctl({"fault", "--path", "nfts:myHippos", "--kind", c.kind, "--count", "1"});
        // The other path is asked while the fault is still pending, so a fault that leaked to
        // other paths would show here.
        const auto other = client.get("game:stamina", {}, token);
        EXPECT_TRUE(readable(other)) << c.kind << " only touches its path";
        const auto hit = client.get("nfts:myHippos", {}, token);
        EXPECT_EQ(hit.curl, c.curl) << c.kind;
        // A dropped connection has no status worth comparing, so the 200 in that row is not
        // checked.
        if (c.curl == CURLE_OK) {
            EXPECT_EQ(hit.status, c.status) << c.kind;
        }
        // Parsing and readability are separate checks: http500 and wrongtype both carry valid
        // JSON, yet readable() turns down the first for its status and the second for its numeric
        // code.
        EXPECT_EQ(!hit.json().is_discarded(), c.json) << c.kind << ": " << hit.body;
        EXPECT_FALSE(readable(hit)) << c.kind;
        EXPECT_TRUE(readable(client.get("nfts:myHippos", {}, token))) << c.kind << " lasts one request";
    }
}

TEST_F(FaultTest, WrongTypeKeepsTheEnvelopeButCodeIsANumber) {
    ctl({"fault", "--path", "server:status", "--kind", "wrongtype", "--count", "1"});
    const Json reply = client.get("server:status").json();
    EXPECT_TRUE(reply["code"].is_number());
    EXPECT_EQ(reply["data"]["status"], "running");
}

TEST_F(FaultTest, DelayHoldsTheReplyThenAnswers) {
    ctl({"fault", "--path", "server:status", "--kind", "delay", "--ms", "400", "--count", "2"});
    // The count of 2 covers both rounds, so each must take at least 400 ms, and the request after
    // the loop must be faster than that.
    for (int i = 0; i < 2; ++i) {
        const auto started = std::chrono::steady_clock::now();
        const auto reply = client.get("server:status");
        const auto waited = std::chrono::steady_clock::now() - started;
        EXPECT_TRUE(readable(reply));
        EXPECT_GE(waited, std::chrono::milliseconds(400));
    }
    const auto started = std::chrono::steady_clock::now();
    client.get("server:status");
    EXPECT_LT(std::chrono::steady_clock::now() - started, std::chrono::milliseconds(400)) << "the count ran out";
}

TEST_F(FaultTest, UntilClearedAndStarForEveryPath) {
    // Without a count the fault must outlast all six requests of the loop, on a path used without
    // a token and on one used with it.
    ctl({"fault", "--path", "*", "--kind", "http500"});
    for (int i = 0; i < 3; ++i) {
        EXPECT_EQ(client.get("server:status").status, 500);
        EXPECT_EQ(client.get("tasks:list", {}, token).status, 500);
    }
    // Both faults are now active for this path; an empty body instead of a 500 shows which one was
    // picked.
    ctl({"fault", "--path", "server:status", "--kind", "empty"});
    EXPECT_EQ(client.get("server:status").body, "") << "a path's own fault wins over *";
    ctl({"clear-faults"});
    EXPECT_TRUE(readable(client.get("server:status")));
    EXPECT_TRUE(readable(client.get("tasks:list", {}, token)));
}

TEST_F(FaultTest, CtlRefusesUnknownPathsAndKinds) {
    EXPECT_NE(server.ctl({"fault", "--path", "no:such", "--kind", "http500"}).exitCode, 0);
    EXPECT_NE(server.ctl({"fault", "--path", "server:status", "--kind", "explode"}).exitCode, 0);
    EXPECT_NE(server.ctl({"fault", "--path", "server:status", "--kind", "delay", "--count", "0"}).exitCode, 0);
}

}  // namespace

}  // namespace devserver::test
