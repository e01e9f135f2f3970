/*
 * Adds the settings to the engine as a system and returns the added instance.
 */
#include "server/ServerSettings.h"

#include "engine/core/Engine.h"

ServerSettings& ServerSettings::Install(engine::Engine& engine, engine::Settings settings) {
    return engine.AddSystem<ServerSettings>(std::move(settings));
}
