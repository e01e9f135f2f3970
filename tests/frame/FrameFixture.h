#pragma once
#include <gtest/gtest.h>

#include <cstdlib>

#include "engine/content/ComponentRegistry.h"
#include "engine/content/Resources.h"
#include "engine/core/Engine.h"
#include "engine/services/Storage.h"
#include "engine/tween/RegisterTweenComponents.h"
#include "engine/ui/RegisterUiComponents.h"
#include "frame/RegisterFrameComponents.h"

// An engine with the game's real content, the UI, motion and frame components, and storage in memory.
struct FrameFixture : ::testing::Test {
    engine::Engine engine;
    engine::Resources* resources = nullptr;
    engine::Storage* storage = nullptr;

    static std::string ContentRoot() {
        const char* source = std::getenv("HR_SOURCE_DIR");
        return std::string(source ? source : ".") + "/content";
    }

    void SetUp() override {
        static bool registered = false;
        if (!registered) {
            engine::RegisterUiComponents(engine::ComponentRegistry::Instance());
            engine::RegisterTweenComponents(engine::ComponentRegistry::Instance());
            RegisterFrameComponents(engine::ComponentRegistry::Instance());
            registered = true;
        }
        resources = &engine::Resources::Install(engine, ContentRoot());
        storage = &engine.AddSystem<engine::Storage>(engine::KeyValueStore::InMemory(), nullptr);
    }

    void Frames(int n) {
        for (int i = 0; i < n; ++i) engine.RunFrame(1.0 / 60.0);
    }
};
