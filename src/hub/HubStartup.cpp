#include "hub/HubStartup.h"

#include <functional>
#include <utility>

#include "engine/core/Log.h"
#include "hub/NFT_SignIn.h"
#include "server/ServerHooks.h"

void InstallHubHooks() {
    ServerHooks* hooks = ServerHooks::Current();
    if (!hooks) {
        engine::Log::Error("InstallHubHooks: no engine to register the sign-in offer with");
        return;
    }
    hooks->trySignIn = [](std::function<void(bool)> callback) { NFT_SignIn::TryShow(std::move(callback)); };
}
