#pragma once
#include <functional>

#include "engine/core/EngineCache.h"

// What the server layer calls in the screen folders above it: the daily sign-in offer after a
// successful login (the hub registers it at start; a test registers a stand-in).
struct ServerHooks {
    // Decides whether a sign-in claim is due and opens the panel if so; calls its argument with
    // whether it opened it.
    std::function<void(std::function<void(bool)>)> trySignIn;

    // The hooks of the current engine, kept with it (empty until registered); none without an engine.
    static ServerHooks* Current() {
        engine::EngineCache* cache = engine::EngineCache::GetOrAddCurrent();
        if (!cache) return nullptr;
        if (ServerHooks* hooks = cache->Find<ServerHooks>()) return hooks;
        return &cache->Keep(ServerHooks{});
    }
};
