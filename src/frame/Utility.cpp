#include "frame/Utility.h"

#include "engine/core/Engine.h"
#include "engine/core/Platform.h"

namespace {
engine::Platform* CurrentPlatform() {
    engine::Engine* engine = engine::Engine::Current();
    return engine ? engine->GetSystem<engine::Platform>() : nullptr;
}
}  // namespace

bool Utility::CheckIsNetWork() {
    engine::Platform* platform = CurrentPlatform();
    return platform && platform->device().IsNetworkReachable();
}

std::optional<std::string> Utility::GetAdvertisingID() {
    engine::Platform* platform = CurrentPlatform();
    if (!platform || platform->kind() != engine::PlatformKind::Android) return std::nullopt;
    std::string result = "none";
    try {
        std::optional<std::string> id = platform->device().AdvertisingId();
        if (id && !id->empty()) result = *id;
    } catch (const std::exception& e) {
        engine::Log::Error(std::string("GetAdvertisingID: ") + e.what());
    }
    return result;
}
