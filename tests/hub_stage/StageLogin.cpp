/*
 * Logs a player in through a chain of wallet callbacks. Start goes straight to LogIn or registers
 * first, and every reply ends in OnLogin, which logs the outcome and activates the start screen.
 */
#include "StageLogin.h"

#include "engine/core/Guarded.h"
#include "engine/core/Log.h"
#include "engine/core/Object.h"
#include "server/NFTConfig.h"
#include "server/NFTServer.h"
#include "server/api/Wallet.h"

void StageLogin::Start() {
    const std::optional<WalletRegisterResult>& wallet = NFTServer::Instance()->WalletData();
    if (wallet && wallet->data && wallet->data->words) {
        LogIn(*wallet->data->words);
        // Without this return a player who already has a phrase would be registered again.
        return;
    }
    NFT::API::Wallet::Instance().Wallet_Register(NFTConfig::Instance().Id(),
                                                 engine::Guarded(this, &StageLogin::OnRegistered), this);
}

void StageLogin::LogIn(const std::string& words) {
    NFT::API::Wallet::Instance().Wallet_Login(words, engine::Guarded(this, &StageLogin::OnLogin), this);
}

void StageLogin::OnRegistered(std::optional<WalletRegisterResult> reply) {
    if (reply && reply->success && reply->data && reply->data->words) {
        LogIn(*reply->data->words);
        return;
    }
    // An empty reply takes the failed-login path, so the start screen still appears when
    // registration fails.
    OnLogin(std::nullopt);
}

void StageLogin::OnLogin(std::optional<WalletLoginResult> reply) {
    engine::Log::Info(reply && reply->success ? "stage: logged in" : "stage: login failed");
    if (engine::Object* screen = startScreen.get()) screen->SetActive(true);
}
