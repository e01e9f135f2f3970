#include "server/ServerSettings.h"

#include "engine/core/Engine.h"

ServerSettings& ServerSettings::Install(engine::Engine& engine, engine::Settings settings) {
    return engine.AddSystem<ServerSettings>(std::move(settings));
}

ServerSettings* ServerSettings::Current() {
    engine::Engine* engine = engine::Engine::Current();
    return engine ? engine->GetSystem<ServerSettings>() : nullptr;
}
