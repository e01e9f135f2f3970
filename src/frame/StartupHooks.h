#pragma once
#include <functional>
#include <vector>

#include "engine/core/EngineCache.h"

// What the startup routine of the start scene calls in the folders above the frame: the services it
// brings up in order, the server check and the level controller. The application registers them
// once per engine before the start scene loads; a test registers its own stand-ins.
struct StartupHooks {
    // Touched in order at the first step of startup; each creates its service.
    std::vector<std::function<void()>> services;
    // The server check: calls its argument once, when the check (and onboarding) is over.
    std::function<void(std::function<void(bool)>)> check;
    // Creates the level for a level number.
    std::function<void(int)> createGame;

    // The hooks of the current engine, kept with it (empty until registered); none without an engine.
    static StartupHooks* Current() {
        engine::EngineCache* cache = engine::EngineCache::GetOrAddCurrent();
        if (!cache) return nullptr;
        if (StartupHooks* hooks = cache->Find<StartupHooks>()) return hooks;
        return &cache->Keep(StartupHooks{});
    }
};
