#include "server/ServerSettings.h"

#include "engine/core/Engine.h"
#include "frame/Init.h"

ServerSettings& ServerSettings::Install(engine::Engine& engine, engine::Settings settings) {
    return engine.AddSystem<ServerSettings>(std::move(settings));
}

bool ServerSettings::test() const {
    const Init* init = Init::Existing();
    return settings_.test || (init != nullptr && init->test);
}

const std::string& ServerSettings::baseUrl() const {
    return test() ? settings_.testBaseUrl : settings_.productionBaseUrl;
}
