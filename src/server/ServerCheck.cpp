/*
 * Runs the check at the start of the game: it shows the opening screen, asks for the server
 * status, then logs in with the stored wallet, starts onboarding or shows a notice. Each branch
 * closes the opening screen before its last step. The pending callbacks share ownership of the
 * check object and so keep it alive between steps. The caller's callback is handed on once at
 * most, by Finish() or to the onboarding panel.
 */
#include "server/ServerCheck.h"

#include <string>

#include "engine/core/Log.h"
#include "frame/OnboardingPanel.h"
#include "frame/UIRoot.h"
#include "server/NFTConfig.h"
#include "server/NFTServer.h"
#include "server/ServerHooks.h"
#include "server/api/Other.h"
#include "server/api/Wallet.h"

// Without a usable reply the game goes on, so an unreachable server does not block the start.
// "stop" is tested before the version and so holds for new builds too. With a minimum of 5,
// version 5 goes on and version 4 has to update.
ServerCheck::Verdict ServerCheck::Judge(const std::optional<ServerStatusResult>& reply, int64_t version) {
    if (!reply || !reply->success || !reply->data) return Verdict::Go;
    if (reply->data->status == "stop") return Verdict::Stop;
    if (version >= reply->data->forceUpdateMinVersion) return Verdict::Go;
    return Verdict::Update;
}

void ServerCheck::Run(Callback callback) {
    // Begin() calls shared_from_this(), which needs a shared_ptr that already owns the object.
    // This one ends with the call; from then on the callbacks hold the check.
    std::shared_ptr<ServerCheck> check(new ServerCheck(std::move(callback)));
    check->Begin();
}

void ServerCheck::Begin() {
    if (UIRoot* root = UIRoot::Instance()) {
        // Always a fresh one: its close is what the branches below wait for.
        if (CompletablePanel* panel = root->LoadUI<CompletablePanel>("UI/" + std::string(kOpenScreen))) {
            openScreen_ = panel->handleAs<CompletablePanel>();
            hadOpenScreen_ = true;
            panel->Show();
        }
    }
    // Taken before the status request goes out, so Login() decides on the wallet as it stood at
    // the start.
    if (NFTServer* server = NFTServer::Instance()) wallet_ = server->WalletData();
    NFT::API::Other::Instance().Server_Status(
        [self = shared_from_this()](std::optional<ServerStatusResult> reply) { self->OnStatus(reply); });
}

void ServerCheck::OnStatus(const std::optional<ServerStatusResult>& reply) {
    switch (Judge(reply, NFTConfig::Instance().Version)) {
        case Verdict::Stop: AfterOpenScreen([self = shared_from_this()] { self->ShowNotice(kForceStop); }); return;
        case Verdict::Update: AfterOpenScreen([self = shared_from_this()] { self->ShowNotice(kForceUpdate); }); return;
        case Verdict::Go: Login(); return;
    }
}

void ServerCheck::Login() {
    if (!wallet_) {
        engine::Log::Info("新用户开始注册钱包");
        AfterOpenScreen([self = shared_from_this()] { self->Onboard(); });
        return;
    }
    engine::Log::Info("钱包已存在，开始钱包登录");
    const std::string words = wallet_->data ? wallet_->data->words.value_or("") : "";
    NFT::API::Wallet::Instance().Wallet_Login(words,
                                              [self = shared_from_this()](std::optional<WalletLoginResult> reply) {
                                                  const bool success = reply && reply->success;
                                                  // The login request runs while the opening screen is
                                                  // still up; only its outcome waits for the close.
                                                  self->AfterOpenScreen([self, success] { self->OnLogin(success); });
                                              });
}

void ServerCheck::OnLogin(bool success) {
    if (!success) {
        // The record stays: the next start tries it again.
        engine::Log::Info("钱包登录失败");
        Finish(false);
        return;
    }
    engine::Log::Info("钱包登录成功");
    // The caller gets its result before the sign-in hook runs.
    Finish(true);
    ServerHooks* hooks = ServerHooks::Current();
    if (hooks != nullptr && hooks->trySignIn) hooks->trySignIn([](bool) {});
}

void ServerCheck::ShowNotice(std::string_view type) {
    UIRoot* root = UIRoot::Instance();
    if (root == nullptr || root->OpenPanel(type) == nullptr) {
        engine::Log::Error("Check: no " + std::string(type) + " notice to show; the game goes on without it");
    }
    // Reached with or without a notice on screen, and without waiting for the player to close it.
    Finish(false);
}

void ServerCheck::Onboard() {
    UIRoot* root = UIRoot::Instance();
    OnboardingPanel* panel = root ? root->LoadUI<OnboardingPanel>("UI/" + std::string(kWalletCreate)) : nullptr;
    if (panel == nullptr) {
        engine::Log::Error("Check: no onboarding screen UI/" + std::string(kWalletCreate) +
                           "; the game goes on without a wallet");
        Finish(false);
        return;
    }
    // The onboarding chain calls it once, when it ends.
    panel->Complete = std::move(callback_);
    // A moved-from std::function is left in an unspecified state, so it is emptied explicitly and
    // Finish() would find nothing to call.
    callback_ = nullptr;
    panel->Show();
}

// With the opening screen still there, `next` waits for its close; if none was ever shown, it runs
// at once. If the screen has vanished, `next` is dropped and the caller's callback does not run.
void ServerCheck::AfterOpenScreen(std::function<void()> next) {
    if (CompletablePanel* panel = openScreen_.get()) {
        // Set before Close(), so that the action is there even if the panel completes within that
        // call.
        panel->OnComplete = std::move(next);
        panel->Close();
        return;
    }
    if (hadOpenScreen_) {
        // Destroyed by someone else (the start scene was reloaded): this run was given up.
        engine::Log::Info("Check: the opening screen is gone; this check is dropped");
        return;
    }
    next();
}

void ServerCheck::Finish(bool loggedIn) {
    // Emptied before the call, so a callback that leads back here cannot run twice.
    Callback callback = std::move(callback_);
    callback_ = nullptr;
    if (callback) callback(loggedIn);
}
