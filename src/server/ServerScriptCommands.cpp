/*
 * Registers a wallet on behalf of a script and turns the asynchronous reply into one script
 * result. The command sends the request, then steps the game itself until the reply is in or the
 * frame limit is reached. Each way it can end gives either a failure note or the new wallet's
 * address.
 */
#include "server/ServerScriptCommands.h"

#include <memory>
#include <optional>
#include <string>

#include "engine/app/Application.h"
#include "server/NFTConfig.h"
#include "server/api/Wallet.h"

namespace {

constexpr double kReplySeconds = 30.0;

engine::ScriptResult RegisterWallet(engine::Application& app) {
    // Shared with the callback, which may still come after the command has given up.
    auto reply = std::make_shared<std::optional<std::optional<WalletRegisterResult>>>();
    NFT::API::Wallet::Instance().Wallet_Register(
        NFTConfig::Instance().Id(),
        [reply](std::optional<WalletRegisterResult> result) { *reply = std::move(result); });
    // The limit is counted in frames, so the wait follows game time and not the wall clock.
    const long long limit = app.FramesFor(kReplySeconds);
    for (long long frame = 0; !reply->has_value() && frame < limit; ++frame) {
        if (!app.Step()) return engine::ScriptResult::Fail("the game stopped");
    }
    if (!reply->has_value()) return engine::ScriptResult::Fail("no reply after 30 s");
    // The outer optional tells whether a reply came at all, the inner one whether it could be read
    // as a record.
    const std::optional<WalletRegisterResult>& result = **reply;
    if (!result) return engine::ScriptResult::Fail("the registration failed (no readable reply)");
    if (!result->success)
        return engine::ScriptResult::Fail("refused: " + result->code.value_or("") + " " + result->msg.value_or(""));
    return engine::ScriptResult::Ok(result->data ? result->data->walletAddress.value_or("") : "");
}

}  // namespace

void AddServerScriptCommands(engine::ScriptCommandTable& table) {
    table.Add({"register-wallet", {}, [](engine::Application& app, const engine::ScriptArgs&) {
                   return RegisterWallet(app);
               }});
}
