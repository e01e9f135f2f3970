#pragma once
#include <cstdlib>
#include <memory>
#include <string>
#include <vector>

#include <gtest/gtest.h>

#include "engine/content/ComponentRegistry.h"
#include "engine/content/Resources.h"
#include "engine/core/Engine.h"
#include "engine/core/Input.h"
#include "engine/core/Log.h"
#include "engine/scene3d/InstallScene3d.h"
#include "engine/scene3d/RegisterScene3dComponents.h"
#include "engine/services/Storage.h"
#include "engine/ui/RegisterUiComponents.h"
#include "engine/ui/UiSystem.h"
#include "frame/RegisterFrameComponents.h"
#include "frame/UIRoot.h"
#include "frame/User.h"
#include "platform/headless/HeadlessPlatform.h"
#include "runner/Game.h"
#include "runner/Player.h"
#include "runner/RegisterRunnerComponents.h"

// Plays nothing and keeps the path of every clip it is asked to play, so a test sees which sounds a
// run made.
struct RecordingAudio : engine::SilentAudio {
    std::vector<std::string> played;
    void Play(const engine::SoundRef& clip, float, bool, int) override { played.push_back(clip->path); }
};

struct RunnerPlatform : engine::HeadlessPlatform {
    RecordingAudio recorded;
    RecordingAudio& audio() override { return recorded; }
};

// An engine as the game sets it up, on the runner's test content (tests/runner/content): input, UI,
// 3D, storage in memory, a headless platform that believes it is a phone (so vibrations are kept),
// and the test start scene with its screen root.
struct RunnerFixture : ::testing::Test {
    static constexpr double kFrame = 1.0 / 60.0;

    engine::Engine engine;
    engine::Input* input = nullptr;
    engine::Resources* resources = nullptr;
    RunnerPlatform* platform = nullptr;

    static std::string ContentRoot() {
        const char* source = std::getenv("HR_SOURCE_DIR");
        return std::string(source ? source : ".") + "/tests/runner/content";
    }

    void SetUp() override {
        static bool registered = false;
        if (!registered) {
            auto& registry = engine::ComponentRegistry::Instance();
            engine::RegisterUiComponents(registry);
            engine::RegisterScene3dComponents(registry);
            RegisterFrameComponents(registry);
            RegisterRunnerComponents(registry);
            registered = true;
        }
        input = &engine.AddSystem<engine::Input>();
        resources = &engine::Resources::Install(engine, ContentRoot());
        engine.AddSystem<engine::UiSystem>();
        engine::InstallScene3d(engine);
        engine.AddSystem<engine::Storage>(engine::KeyValueStore::InMemory(), nullptr);
        auto made = std::make_unique<RunnerPlatform>();
        platform = made.get();
        engine.AddSystemAs<engine::Platform>(std::move(made));
        platform->SetKind(engine::PlatformKind::Android);
        ASSERT_TRUE(engine.scene().LoadScene("RunnerTest"));
        engine::Log::ClearMemory();
    }

    void Frames(int n) {
        for (int i = 0; i < n; ++i) engine.RunFrame(kFrame);
    }
    void Seconds(double seconds) { Frames(static_cast<int>(seconds / kFrame + 0.5)); }

    // Creates the level for a saved level number and runs its first frame.
    Game* Level(int level) {
        User::Instance()->Data().level = level;
        Game::CreateGame(level);
        Frames(1);
        return Game::Instance();
    }
    Player* player() const { return Game::Instance() ? Game::Instance()->player() : nullptr; }
    UIRoot& root() const { return *UIRoot::Instance(); }
    const std::vector<int64_t>& vibrations() { return platform->device().vibrations(); }
    const std::vector<std::string>& sounds() const { return platform->recorded.played; }

    engine::Object* Find(const std::string& path) { return engine.scene().Find(path); }
};
