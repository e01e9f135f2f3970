/*
 * Asks the current platform's device about the network and the advertising identifier; without a
 * platform the network counts as unreachable and there is no identifier.
 */
#include "frame/Utility.h"

#include "engine/core/Engine.h"
#include "engine/core/Platform.h"

bool Utility::CheckIsNetWork() {
    engine::Platform* platform = engine::Current<engine::Platform>();
    return platform && platform->device().IsNetworkReachable();
}

std::optional<std::string> Utility::GetAdvertisingID() {
    engine::Platform* platform = engine::Current<engine::Platform>();
    if (!platform || platform->kind() != engine::PlatformKind::Android) return std::nullopt;
    // On Android the text "none" stands for an identifier that is absent, empty or failed to load
    // with an exception, so the empty optional is left to mean "not on Android".
    std::string result = "none";
    try {
        std::optional<std::string> id = platform->device().AdvertisingId();
        if (id && !id->empty()) result = *id;
    } catch (const std::exception& e) {
        engine::Log::Error(std::string("GetAdvertisingID: ") + e.what());
    }
    return result;
}
