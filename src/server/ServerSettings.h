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

    [[nodiscard]] bool test() const { return settings_.test; }
    void SetTest(bool test) { settings_.test = test; }
    const engine::Settings& settings() const { return settings_; }

private:
    engine::Settings settings_;
};
