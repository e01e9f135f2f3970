/*
 * Adds three script commands that pass their work on to the server hooks, the wallet requests and
 * the tip box. For try-sign-in and login-player an Ok result says only that the request was made;
 * how it ended is logged by the callback. The result of show-tips already tells whether the box
 * was shown.
 */
#include "hub/HubScriptCommands.h"

#include <string>

#include "engine/core/Log.h"
#include "hub/NFT_QuestionMarkTips.h"
#include "server/NFTConfig.h"
#include "server/NFTServer.h"
#include "server/ServerHooks.h"
#include "server/api/Wallet.h"

namespace {

using engine::ScriptArg;
using engine::ScriptArgs;
using engine::ScriptResult;

// Needs the hook that InstallHubHooks sets; without the hooks object or the function in it, the
// command fails at once.
ScriptResult TrySignIn(engine::Application&, const ScriptArgs&) {
    ServerHooks* hooks = ServerHooks::Current();
    if (!hooks || !hooks->trySignIn) return ScriptResult::Fail("no sign-in offer is registered");
    hooks->trySignIn(
        [](bool opened) { engine::Log::Info(opened ? "try-sign-in: opened" : "try-sign-in: not opened"); });
    return ScriptResult::Ok();
}

// The last step of both login paths. No reply at all counts as a failure, just like a reply
// without success.
void LogInWith(const std::string& words) {
    NFT::API::Wallet::Instance().Wallet_Login(words, [](std::optional<WalletLoginResult> reply) {
        engine::Log::Info(reply && reply->success ? "login-player: logged in" : "login-player: failed");
    });
}

// The cases are tried in order: a player already logged in is left alone, a stored phrase is used
// to log in, and only then is a new wallet registered, so a player with a stored phrase keeps that
// wallet.
ScriptResult LoginPlayer(engine::Application&, const ScriptArgs&) {
    NFTServer* server = NFTServer::Instance();
    if (!server) return ScriptResult::Fail("no server object");
    if (server->LoginData()) return ScriptResult::Ok("already logged in");
    const auto& wallet = server->WalletData();
    if (wallet && wallet->data && wallet->data->words) {
        LogInWith(*wallet->data->words);
        return ScriptResult::Ok("stored wallet");
    }
    NFT::API::Wallet::Instance().Wallet_Register(
        NFTConfig::Instance().Id(), [](std::optional<WalletRegisterResult> reply) {
            // Each level of the reply may be absent, so all are tested before the phrase is read.
            // Registering is not yet a login, so its success is followed by one, which logs the
            // final outcome.
            if (!reply || !reply->success || !reply->data || !reply->data->words) {
                engine::Log::Info("login-player: failed");
                return;
            }
            LogInWith(*reply->data->words);
        });
    return ScriptResult::Ok("new wallet");
}

ScriptResult ShowTips(engine::Application&, const ScriptArgs& args) {
    // Reading args[0] without a size check relies on ID being declared as a required argument in
    // the table below. Text that gives no count becomes id 0.
    const auto id = static_cast<int32_t>(engine::ParseScriptCount(args[0]).value_or(0));
    const bool isBtn = args.size() > 1 && args[1] == "btn";
    if (!NFT_QuestionMarkTips::ShowTips(id, isBtn)) return ScriptResult::Fail("no tip box");
    return ScriptResult::Ok();
}

}  // namespace

void AddHubScriptCommands(engine::ScriptCommandTable& table) {
    table.Add({"try-sign-in", {}, TrySignIn});
    table.Add({"login-player", {}, LoginPlayer});
    table.Add({"show-tips", {ScriptArg::Count("ID"), ScriptArg::Choice({"btn"}).Optional()}, ShowTips});
}
