#pragma once
// The wallet screens against a devserver of their own, with a player registered and logged in.
#include <gtest/gtest.h>

#include <optional>
#include <string>

#include "engine/core/Engine.h"
#include "engine/core/Log.h"
#include "server/NFTConfig.h"
#include "server/NFTServer.h"
#include "server/api/Wallet.h"
#include "wallet/WalletTest.h"

class LoggedInTest : public WalletTest {
protected:
    void SetUp() override {
        WalletTest::SetUp();
        StartWithServer();
        int step = 0;
        NFT::API::Wallet::Instance().Wallet_Register(NFTConfig::Instance().Id(),
                                                     [&](std::optional<WalletRegisterResult>) { ++step; });
        ASSERT_TRUE(client_->RunUntil([&] { return step == 1; }));
        ASSERT_NE(Wallet(), nullptr);
        NFT::API::Wallet::Instance().Wallet_Login(*Wallet()->words, [&](std::optional<WalletLoginResult>) { ++step; });
        ASSERT_TRUE(client_->RunUntil([&] { return step == 2; }));
        ASSERT_TRUE(NFTServer::Instance()->LoginData());
    }

    static EmailLoginData& Login() { return *NFTServer::Instance()->LoginData(); }

    // The newest code the server mailed, from its outbox.
    std::string LastMailedCode() {
        const std::optional<std::string> outbox = server_->Ctl("outbox");
        if (!outbox) return {};
        const size_t at = outbox->rfind("\"code\":\"");
        return at == std::string::npos ? std::string() : outbox->substr(at + 8, 6);
    }

    // Frames until the requests in flight are answered and their replies handled.
    void Settle() {
        ASSERT_TRUE(client_->Settle());
        client_->Frames(2);
    }
};
