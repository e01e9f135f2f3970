// Frame time of the runner's content as the game shows it: a level with its background, road, gates,
// pickups and end area, and the hippo, seen by a camera that runs down the road behind it. Only the
// engine's components act (the level's own code is not part of this binary), so this measures what
// the content costs to draw.
#include "LevelRenderBench.h"

#include <benchmark/benchmark.h>

#include <algorithm>
#include <chrono>
#include <string>
#include <vector>

#include "engine/content/ComponentRegistry.h"
#include "engine/content/Resources.h"
#include "engine/core/Engine.h"
#include "engine/core/Input.h"
#include "engine/core/Object.h"
#include "engine/scene3d/Camera.h"
#include "engine/scene3d/InstallScene3d.h"
#include "engine/scene3d/RegisterScene3dComponents.h"
#include "engine/scene3d/RenderWorld.h"
#include "engine/scene3d/Scene3dDrawList.h"
#include "engine/ui/RegisterUiComponents.h"
#include "engine/ui/UiSystem.h"
#include "platform/sdl/SdlBackend.h"

namespace {

using Clock = std::chrono::steady_clock;
constexpr glm::ivec2 kWindow{540, 960};

double Percentile(std::vector<double> v, double q) {
    std::sort(v.begin(), v.end());
    return v[static_cast<size_t>(q * static_cast<double>(v.size() - 1))];
}

// The level with the hippo at the start and the main camera behind it; false when a piece is missing.
struct LevelRun {
    engine::Engine engine;
    engine::Object* hippo = nullptr;
    engine::Camera* camera = nullptr;
    int frame = 0;

    explicit LevelRun(const std::string& level) {
        engine::RegisterScene3dComponents(engine::ComponentRegistry::Instance());
        engine::RegisterUiComponents(engine::ComponentRegistry::Instance());
        engine.AddSystem<engine::Input>().SetScreenSize(kWindow);
        engine::Resources& resources = engine::Resources::Install(engine, HR_CONTENT_DIR);
        engine.AddSystem<engine::UiSystem>();
        engine::InstallScene3d(engine);
        engine::Object* root = resources.Instantiate(level);
        hippo = resources.Instantiate("Prefab/Player", root);
        camera = engine::Camera::Main();
    }
    bool ready() const { return hippo != nullptr && camera != nullptr; }
    // Half a unit further down the road each frame.
    void Step(platform::sdl::SdlBackend& backend) {
        const float z = -24.0f + 0.47f * static_cast<float>(frame++);
        hippo->transform().SetPosition({0, 0, z});
        camera->gameObject().transform().SetPosition({0, 6.4f, z - 9.0f});
        engine.RunFrame(1.0 / 60.0);
        backend.Present(engine);
    }
};

platform::sdl::SdlBackendOptions LevelOptions() {
    platform::sdl::SdlBackendOptions options;
    options.windowSize = kWindow;
    options.offscreen = true;
    options.fpsCap = 0;
    return options;
}

// Runs 300 frames down the road of the level (the end line is about 140 units from the start).
void RunLevel(benchmark::State& state, const std::string& level) {
    LevelRun run(level);
    if (!run.ready()) {
        state.SkipWithError("the level, the player or the camera is missing");
        return;
    }
    platform::sdl::SdlBackend backend(LevelOptions());
    if (!backend.Attach(run.engine)) {
        state.SkipWithError("no GL ES 3 context");
        return;
    }
    run.Step(backend);
    std::vector<double> ms;
    double items = 0.0, triangles = 0.0;
    engine::Scene3dDrawList list;
    for (auto _ : state) {
        const auto start = Clock::now();
        run.Step(backend);
        ms.push_back(std::chrono::duration<double, std::milli>(Clock::now() - start).count());
        state.PauseTiming();
        list.Build(run.engine.GetSystem<engine::RenderWorld>(), static_cast<float>(kWindow.x) / kWindow.y);
        items += static_cast<double>(list.items.size());
        for (const engine::DrawItem& item : list.items) {
            triangles += static_cast<double>(engine::Mesh::Primitive(item.mesh).indices.size() / 3);
        }
        state.ResumeTiming();
    }
    state.counters["median_ms"] = Percentile(ms, 0.5);
    state.counters["p99_ms"] = Percentile(ms, 0.99);
    // What the camera's view holds, on average: meshes and their triangles.
    state.counters["meshes"] = items / static_cast<double>(ms.size());
    state.counters["triangles"] = triangles / static_cast<double>(ms.size());
}

void BM_FrameRunnerLevel1(benchmark::State& state) { RunLevel(state, "Scenes/Level_1"); }
void BM_FrameRunnerLevel3(benchmark::State& state) { RunLevel(state, "Scenes/Level_3"); }
BENCHMARK(BM_FrameRunnerLevel1)->Iterations(300)->Unit(benchmark::kMillisecond);
BENCHMARK(BM_FrameRunnerLevel3)->Iterations(300)->Unit(benchmark::kMillisecond);

}  // namespace

int LevelChild(const char* level) {
    LevelRun run(std::string("Scenes/") + level);
    if (!run.ready()) return 1;
    platform::sdl::SdlBackend backend(LevelOptions());
    if (!backend.Attach(run.engine)) return 1;
    // Every tenth frame of the benchmark's run down the road.
    for (int i = 0; i < 30; ++i) {
        run.frame = i * 10;
        run.Step(backend);
    }
    return 0;
}
