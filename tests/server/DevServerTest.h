#pragma once
// A devserver of its own per test and a client run over a data folder of its own.
#include <gtest/gtest.h>

#include <memory>
#include <optional>
#include <string>

#include "engine/core/Log.h"
#include "server/ApiOperation.h"
#include "server/ClientEngine.h"
#include "server/DevServer.h"
#include "server/NFTConfig.h"
#include "server/NFTServer.h"
#include "server/api/Wallet.h"

// Waits for one operation's callback and hands back its record.
template <class R>
struct Answer {
    bool done = false;
    std::optional<R> record;
    NFT::API::Callback<R> callback() {
        return [this](std::optional<R> r) {
            record = std::move(r);
            done = true;
        };
    }
};

class DevServerTest : public ::testing::Test {
protected:
    void SetUp() override {
        server_ = std::make_unique<DevServer>(serverDir_.path());
        ASSERT_TRUE(server_->Start()) << "devserver did not start";
        engine::Log::ClearMemory();
        Restart();
    }

    // A new run of the client over the same data folder.
    void Restart() {
        client_.reset();
        client_ = std::make_unique<ClientEngine>(server_->settings(), clientDir_.path());
    }

    template <class R>
    std::optional<R> Wait(Answer<R>& answer) {
        EXPECT_TRUE(client_->RunUntil([&] { return answer.done; })) << "no answer";
        return answer.record;
    }

    std::optional<WalletRegisterResult> Register() {
        Answer<WalletRegisterResult> answer;
        NFT::API::Wallet::Instance().Wallet_Register(NFTConfig::Instance().Id(), answer.callback());
        return Wait(answer);
    }

    std::optional<WalletLoginResult> Login(const std::string& words) {
        Answer<WalletLoginResult> answer;
        NFT::API::Wallet::Instance().Wallet_Login(words, answer.callback());
        return Wait(answer);
    }

    std::optional<std::string> StoredWalletValue() { return client_->store().Get(NFTServer::kWalletDataKey); }

    TempFolder serverDir_;
    TempFolder clientDir_;
    std::unique_ptr<DevServer> server_;
    std::unique_ptr<ClientEngine> client_;
};
