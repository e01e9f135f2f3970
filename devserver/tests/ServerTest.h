#pragma once
// A fixture with its own server (fresh data folder) and one registered, logged-in player.
#include "TestServer.h"

#include <gtest/gtest.h>

namespace devserver::test {

class ServerTest : public ::testing::Test {
protected:
    void SetUp() override {
        ASSERT_FALSE(HasFatalFailure());
        wallet = server.registerWallet(client);
        token = wallet.value("token", "");
        ASSERT_FALSE(token.empty());
    }

    // The reply's envelope as JSON, checked to be an envelope.
    Json get(const std::string& path, const Params& params = {}) { return checked(client.get(path, params, token)); }
    Json post(const std::string& path, const Params& params = {}) { return checked(client.post(path, params, token)); }

    static Json checked(const HttpReply& reply) {
        EXPECT_TRUE(isEnvelope(reply));
        return reply.json();
    }

    void ctl(const std::vector<std::string>& args) {
        const auto result = server.ctl(args);
        ASSERT_EQ(result.exitCode, 0) << "ctl failed: " << result.out;
    }

    TestServer server;
    HttpsClient client = server.client();
    Json wallet;
    std::string token;
};

}  // namespace devserver::test
