#pragma once
#include <cstdlib>
#include <memory>
#include <optional>
#include <string>

#include <glm/vec2.hpp>
#include <gtest/gtest.h>

#include "GameWiring.h"
#include "engine/app/AppOptions.h"
#include "engine/app/Application.h"
#include "engine/core/Engine.h"
#include "platform/headless/HeadlessBackend.h"
#include "support/TempFolder.h"

// The game as hipporun starts it headless, on the shipped content, in a data folder of its own and
// without a server.
struct GameFixture : ::testing::Test {
    static constexpr glm::ivec2 kScreen{1080, 1920};

    TempFolder data;
    engine::HeadlessBackend backend{60, kScreen};
    std::unique_ptr<engine::Application> app;

    void SetUp() override {
        RegisterGameComponents();
        engine::AppOptions options;
        options.headless = true;
        const char* source = std::getenv("HR_SOURCE_DIR");
        options.contentDir = std::string(source ? source : ".") + "/content";
        options.offline = true;
        options.settings.dataDir = data.path();
        app = std::make_unique<engine::Application>(options, backend);
        app->SetGameSetup(SetUpGame);
        ASSERT_TRUE(app->Start([](const char*) { return std::optional<std::string>(); }));
    }

    engine::Engine& engine() { return app->engine(); }
    engine::Object* Find(const std::string& path) { return engine().scene().Find(path); }
    void Frames(int n) {
        for (int i = 0; i < n; ++i) ASSERT_TRUE(app->Step());
    }
    void Seconds(double seconds) { Frames(static_cast<int>(app->FramesFor(seconds))); }
    // Steps until the object at path is active in the hierarchy, at most `seconds` of game time.
    bool WaitFor(const std::string& path, double seconds) {
        for (long long i = app->FramesFor(seconds); i > 0; --i) {
            if (engine::Object* o = Find(path); o != nullptr && o->activeInHierarchy()) return true;
            if (!app->Step()) return false;
        }
        return false;
    }
};
