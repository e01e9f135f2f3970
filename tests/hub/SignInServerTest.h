#pragma once
// A devserver of its own per test and a hub client logged in as a new player.
#include <gtest/gtest.h>

#include <memory>
#include <optional>
#include <string>

#include "engine/core/Log.h"
#include "hub/HubClient.h"
#include "server/DevServer.h"
#include "server/NFTConfig.h"
#include "server/api/Tasks.h"
#include "server/api/Wallet.h"

class SignInServerTest : public ::testing::Test {
protected:
    static constexpr int64_t kHour = 3600 * 1000;

    void SetUp() override {
        server_ = std::make_unique<DevServer>(serverDir_.path());
        ASSERT_TRUE(server_->Start()) << "devserver did not start";
        engine::Log::ClearMemory();
        client_ = std::make_unique<HubClient>(server_->settings(), clientDir_.path());
    }

    // Registers a wallet and logs in with its phrase, as onboarding does.
    void NewPlayer() {
        auto registered = Call<WalletRegisterResult>(
            [](auto done) { NFT::API::Wallet::Instance().Wallet_Register(NFTConfig::Instance().Id(), done); });
        ASSERT_TRUE(registered && registered->success && registered->data && registered->data->words);
        auto login = Call<WalletLoginResult>(
            [&](auto done) { NFT::API::Wallet::Instance().Wallet_Login(*registered->data->words, done); });
        ASSERT_TRUE(login && login->success);
    }

    // Runs one operation to its callback and hands back its record.
    template <class R, class Start>
    std::optional<R> Call(Start start) {
        bool done = false;
        std::optional<R> record;
        start([&](std::optional<R> r) {
            record = std::move(r);
            done = true;
        });
        EXPECT_TRUE(client_->RunUntil([&] { return done; })) << "no answer";
        return record;
    }

    // A claim straight through the server (not through the panel); true when granted.
    bool ClaimThroughServer() {
        auto reply = Call<TasksDoResult>([](auto done) { NFT::API::Tasks::Instance().Tasks_Do("1", done); });
        return reply && reply->success;
    }
    // The server time of the latest claim.
    int64_t LatestClaim() {
        auto reply = Call<TasksRecordsResult>(
            [](auto done) { NFT::API::Tasks::Instance().Tasks_Records("1", "0", "500", done); });
        int64_t last = 0;
        if (reply && reply->data && reply->data->list) {
            for (const TasksRecord& record : *reply->data->list) last = std::max(last, record.updateTime);
        }
        return last;
    }
    size_t ClaimCount() {
        auto reply = Call<TasksRecordsResult>(
            [](auto done) { NFT::API::Tasks::Instance().Tasks_Records("1", "0", "500", done); });
        return reply && reply->data && reply->data->list ? reply->data->list->size() : 0;
    }
    void AdvanceServerClock(const std::string& by) { ASSERT_TRUE(server_->Ctl("clock", "--advance", by)); }

    TempFolder serverDir_;
    TempFolder clientDir_;
    std::unique_ptr<DevServer> server_;
    std::unique_ptr<HubClient> client_;
};
