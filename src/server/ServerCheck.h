#pragma once
#include <cstdint>
#include <functional>
#include <memory>
#include <optional>
#include <string_view>

#include "engine/core/Handle.h"
#include "frame/CompletablePanel.h"
#include "server/api/OtherRecords.h"
#include "server/api/WalletRecords.h"

// One run of the server check of startup: the opening screen goes up, the service status is asked,
// and then the stored wallet logs in, a stop or update notice is shown, or onboarding takes over.
// Every branch that leaves through the opening screen waits for its close. The run keeps itself
// alive through the callbacks it has handed out.
class ServerCheck : public std::enable_shared_from_this<ServerCheck> {
public:
    using Callback = std::function<void(bool)>;

    static constexpr std::string_view kOpenScreen = "NFT_OpenScreen";
    static constexpr std::string_view kForceStop = "NFT_ForceStop";
    static constexpr std::string_view kForceUpdate = "NFT_ForceUpdate";
    static constexpr std::string_view kWalletCreate = "NFT_WalletCreate";

    // What a status reply asks of the client: go on to the login, stop, or update first.
    enum class Verdict { Go, Stop, Update };
    // An unreadable or refused status lets the player go on; "stop" is matched exactly.
    [[nodiscard]] static Verdict Judge(const std::optional<ServerStatusResult>& reply, int64_t version);

    // Starts a run; `callback` gets true once the player ended up logged in, false otherwise, once.
    static void Run(Callback callback);

private:
    explicit ServerCheck(Callback callback) : callback_(std::move(callback)) {}
    void Begin();
    void OnStatus(const std::optional<ServerStatusResult>& reply);
    void Login();
    void OnLogin(bool success);
    void ShowNotice(std::string_view type);
    void Onboard();
    // Runs `next` once the opening screen has closed (at once when there never was one).
    void AfterOpenScreen(std::function<void()> next);
    void Finish(bool loggedIn);

    Callback callback_;
    engine::Handle<CompletablePanel> openScreen_;
    bool hadOpenScreen_ = false;
    std::optional<WalletRegisterResult> wallet_;
};
