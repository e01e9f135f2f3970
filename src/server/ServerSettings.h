#pragma once
#include <string>

#include "engine/app/Settings.h"
#include "engine/core/FrameSystem.h"

namespace engine {
class Engine;
}

// The machine settings the online layer reads: the test flag, both base URLs, the registration test
// key. The application adds it from its settings; tests add their own.
class ServerSettings : public engine::FrameSystem {
public:
    explicit ServerSettings(engine::Settings settings) : settings_(std::move(settings)) {}

    static ServerSettings& Install(engine::Engine& engine, engine::Settings settings);

    // A test build: the start scene's Init says so, or the machine settings do (a devserver's
    // settings file), so playing against a devserver needs no other build.
    [[nodiscard]] bool test() const;
    // The machine settings' own flag (the scene's flag is read from Init at every use).
    void SetTest(bool test) { settings_.test = test; }
    // The test base URL in a test build, else the production one.
    [[nodiscard]] const std::string& baseUrl() const;
    const engine::Settings& settings() const { return settings_; }

private:
    engine::Settings settings_;
};
