#pragma once
#include <cstdint>
#include <functional>
#include <string>

#include "engine/core/EngineCache.h"
#include "engine/core/Log.h"

// The shared tip box as the screens below the hub reach it: the hub registers its NFT_QuestionMarkTips
// at start (a test registers a stand-in).
struct TipsHooks {
    std::function<void(int32_t id, bool isBtn)> showTipsById;
    std::function<void(const std::string& titel, const std::string& context, bool isBtn)> showTips;

    // The hooks of the current engine, kept with it (empty until registered); none without an engine.
    static TipsHooks* Current() {
        engine::EngineCache* cache = engine::EngineCache::GetOrAddCurrent();
        if (!cache) return nullptr;
        if (TipsHooks* hooks = cache->Find<TipsHooks>()) return hooks;
        return &cache->Keep(TipsHooks{});
    }

    // The tip with this id; one log line when no tip box is registered.
    static void ShowTips(int32_t id, bool isBtn) {
        TipsHooks* hooks = Current();
        if (hooks && hooks->showTipsById) {
            hooks->showTipsById(id, isBtn);
        } else {
            engine::Log::Warning("tips: no tip box for tip " + std::to_string(id));
        }
    }
    // A message of the caller's; one log line holding it when no tip box is registered.
    static void ShowTips(const std::string& titel, const std::string& context, bool isBtn) {
        TipsHooks* hooks = Current();
        if (hooks && hooks->showTips) {
            hooks->showTips(titel, context, isBtn);
        } else {
            engine::Log::Warning("tips: no tip box for \"" + context + "\"");
        }
    }
};
