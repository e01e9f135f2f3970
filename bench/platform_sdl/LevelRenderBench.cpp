// Frame time of a runner level as the game plays it: the level's own code runs (the player steered
// by a finger on the touch surface, pickups and gates taken with their effects, the glide and the
// score run), and each frame is drawn in the window from the start button to the win screen. The
// game's content is used, with the runner's test screens standing in for screens it lacks yet.
#include "LevelRenderBench.h"

#include <benchmark/benchmark.h>

#include <algorithm>
#include <chrono>
#include <memory>
#include <string>
#include <vector>

#include "Autopilot.h"
#include "ContentWithTestScreens.h"
#include "GameContentPlans.h"
#include "engine/content/ComponentRegistry.h"
#include "engine/content/Resources.h"
#include "engine/core/Engine.h"
#include "engine/core/Input.h"
#include "engine/core/Log.h"
#include "engine/scene3d/InstallScene3d.h"
#include "engine/scene3d/RegisterScene3dComponents.h"
#include "engine/scene3d/RenderWorld.h"
#include "engine/scene3d/Scene3dDrawList.h"
#include "engine/services/Storage.h"
#include "engine/tween/RegisterTweenComponents.h"
#include "engine/ui/RegisterUiComponents.h"
#include "engine/ui/UiSystem.h"
#include "frame/RegisterFrameComponents.h"
#include "frame/UIRoot.h"
#include "frame/User.h"
#include "platform/sdl/SdlBackend.h"
#include "runner/Game.h"
#include "runner/Player.h"
#include "runner/RegisterRunnerComponents.h"
#include "runner/WinUI.h"

namespace {

using Clock = std::chrono::steady_clock;
constexpr glm::ivec2 kWindow{540, 960};
constexpr double kFrame = 1.0 / 60.0;
constexpr int kMostFrames = 60 * 60;  // a level is won in well under a minute
constexpr uint32_t kSeed = 7;  // the random level of GameContentPlan(5)

double Percentile(std::vector<double> v, double q) {
    std::sort(v.begin(), v.end());
    return v[static_cast<size_t>(q * static_cast<double>(v.size() - 1))];
}

platform::sdl::SdlBackendOptions LevelOptions() {
    platform::sdl::SdlBackendOptions options;
    options.windowSize = kWindow;
    options.offscreen = true;
    options.fpsCap = 0;
    return options;
}

// The level created and started as the game does it, in a window; not ready when a piece is missing.
struct LevelRun {
    engine::Engine engine;
    platform::sdl::SdlBackend backend{LevelOptions()};
    Autopilot pilot;
    bool ready = false;
    int frames = 0;

    explicit LevelRun(int level) : pilot(GameContentPlan(level)) {
        auto& registry = engine::ComponentRegistry::Instance();
        engine::RegisterUiComponents(registry);
        engine::RegisterScene3dComponents(registry);
        engine::RegisterTweenComponents(registry);
        RegisterFrameComponents(registry);
        RegisterRunnerComponents(registry);
        engine::Log::SetConsoleLevel(engine::LogLevel::Error);
        const std::filesystem::path content = ContentWithTestScreens(HR_CONTENT_DIR, HR_RUNNER_TEST_CONTENT_DIR,
                                                                     std::string(HR_BENCH_WORK_DIR) + "/level-content");
        if (content.empty()) return;
        engine.AddSystem<engine::Input>();
        engine::Resources::Install(engine, content);
        engine.AddSystem<engine::UiSystem>();
        engine::InstallScene3d(engine);
        engine.AddSystem<engine::Storage>(engine::KeyValueStore::InMemory(), nullptr);
        if (!backend.Attach(engine)) return;
        if (!engine.scene().LoadScene("RunnerTest")) return;
        engine.random().Seed(kSeed);
        User::Instance()->Data().level = level;
        Game::CreateGame(level);
        engine.RunFrame(kFrame);
        Game* game = Game::Instance();
        if (!game || !game->player()) return;
        game->StartGame();
        ready = true;
    }

    // Until the win screen is up: each frame steered, run and drawn.
    bool won() const { return UIRoot::Instance()->FindUI<WinUI>() != nullptr; }
    bool over() const { return won() || frames >= kMostFrames || Game::Instance()->GameState() == Game::State::Lose; }
    void Step(bool draw) {
        Game* game = Game::Instance();
        if (game->GameState() == Game::State::Runing) {
            pilot.Step(*engine.GetSystem<engine::Input>(), game->player()->transform().position());
        }
        engine.RunFrame(kFrame);
        if (draw) backend.Present(engine);
        ++frames;
    }
};

void RunLevel(benchmark::State& state, int level) {
    for (auto _ : state) {
        LevelRun run(level);
        if (!run.ready) {
            state.SkipWithError("no GL ES 3 context, or the level, the player or a screen is missing");
            return;
        }
        run.Step(true);  // the first frame compiles the driver's shader variants
        std::vector<double> ms;
        double items = 0.0, triangles = 0.0;
        engine::Scene3dDrawList list;
        while (!run.over()) {
            const auto start = Clock::now();
            run.Step(true);
            ms.push_back(std::chrono::duration<double, std::milli>(Clock::now() - start).count());
            list.Build(run.engine.GetSystem<engine::RenderWorld>(), static_cast<float>(kWindow.x) / kWindow.y);
            items += static_cast<double>(list.items.size());
            for (const engine::DrawItem& item : list.items) {
                triangles += static_cast<double>(engine::Mesh::Primitive(item.mesh).indices.size() / 3);
            }
        }
        if (!run.won()) {
            state.SkipWithError("the level was not won");
            return;
        }
        state.counters["frames"] = static_cast<double>(ms.size());
        state.counters["median_ms"] = Percentile(ms, 0.5);
        state.counters["p99_ms"] = Percentile(ms, 0.99);
        // What the camera's view holds, on average: meshes and their triangles.
        state.counters["meshes"] = items / static_cast<double>(ms.size());
        state.counters["triangles"] = triangles / static_cast<double>(ms.size());
        state.counters["gold"] = UIRoot::Instance()->FindUI<WinUI>()->gold;
    }
}

void BM_FrameRunnerLevel1(benchmark::State& state) { RunLevel(state, 1); }
void BM_FrameRunnerLevel3(benchmark::State& state) { RunLevel(state, 3); }
void BM_FrameRunnerRandomLevel5(benchmark::State& state) { RunLevel(state, 5); }
BENCHMARK(BM_FrameRunnerLevel1)->Iterations(1)->Unit(benchmark::kSecond);
BENCHMARK(BM_FrameRunnerLevel3)->Iterations(1)->Unit(benchmark::kSecond);
BENCHMARK(BM_FrameRunnerRandomLevel5)->Iterations(1)->Unit(benchmark::kSecond);

}  // namespace

int LevelChild(const char* level) {
    const std::string name = level;
    LevelRun run(name == "Level_R" ? 5 : name == "Level_3" ? 3 : 1);
    if (!run.ready) return 1;
    // Every level is won within 30 seconds of drawn frames, one second apart.
    for (int drawn = 0; drawn < 30; ++drawn) {
        for (int i = 0; i < 59 && !run.over(); ++i) run.Step(false);
        run.Step(true);
    }
    return 0;
}
