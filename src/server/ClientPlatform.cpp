#include "server/ClientPlatform.h"

#include "engine/core/Engine.h"

engine::Platform* ClientPlatform::Current() {
    engine::Engine* engine = engine::Engine::Current();
    return engine ? engine->GetSystem<engine::Platform>() : nullptr;
}

engine::PlatformKind ClientPlatform::Kind() {
    const engine::Platform* platform = Current();
    return platform ? platform->kind() : engine::PlatformKind::Other;
}
