/*
 * Fills the callback slots of the lower folders, so that they can open the hub's sign-in offer and
 * tip box without including hub code.
 */
#include "hub/HubStartup.h"

#include <functional>
#include <utility>

#include "engine/core/Log.h"
#include "frame/TipsHooks.h"
#include "hub/NFT_QuestionMarkTips.h"
#include "hub/NFT_SignIn.h"
#include "server/ServerHooks.h"

void InstallHubHooks() {
    ServerHooks* hooks = ServerHooks::Current();
    if (!hooks) {
        engine::Log::Error("InstallHubHooks: no engine to register the sign-in offer with");
        return;
    }
    hooks->trySignIn = [](std::function<void(bool)> callback) { NFT_SignIn::TryShow(std::move(callback)); };
    // Tips are optional: without their hooks the sign-in offer stays registered, whereas missing
    // server hooks end the setup before anything is set.
    if (TipsHooks* tips = TipsHooks::Current()) {
        // The result of ShowTips is dropped, so callers of the hook do not learn whether a box
        // appeared.
        tips->showTipsById = [](int32_t id, bool isBtn) { NFT_QuestionMarkTips::ShowTips(id, isBtn); };
        tips->showTips = [](const std::string& titel, const std::string& context, bool isBtn) {
            NFT_QuestionMarkTips::ShowTips(titel, context, isBtn);
        };
    }
}
