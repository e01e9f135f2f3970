#include <benchmark/benchmark.h>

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
#include "runner/WinUI.h"

namespace {

constexpr double kFrame = 1.0 / 60.0;
constexpr int kRandomLevel = 5;  // odd: four road pieces

// The game's content with the test screens standing in; empty when it cannot be made.
std::string GameContent() {
    return ContentWithTestScreens(HR_CONTENT_DIR, HR_RUNNER_CONTENT_DIR, HR_BENCH_WORK_DIR "/game-content").string();
}

// An engine with the systems of a headless run of the game, on the start scene of the test content
// (or of other content that has it).
struct HeadlessGame {
    engine::Engine engine;

    explicit HeadlessGame(const std::string& content = HR_RUNNER_CONTENT_DIR) {
        auto& registry = engine::ComponentRegistry::Instance();
        engine::RegisterUiComponents(registry);
        engine::RegisterScene3dComponents(registry);
        RegisterFrameComponents(registry);
        RegisterRunnerComponents(registry);
        engine.AddSystem<engine::Input>();
        engine::Resources::Install(engine, content);
        engine.AddSystem<engine::UiSystem>();
        engine::InstallScene3d(engine);
        engine.AddSystem<engine::Storage>(engine::KeyValueStore::InMemory(), nullptr);
        engine.AddSystemAs<engine::Platform>(std::make_unique<engine::HeadlessPlatform>());
        if (!engine.scene().LoadScene("RunnerTest")) engine::Log::Error("runner bench: no scene RunnerTest");
        engine::Log::SetConsoleLevel(engine::LogLevel::Error);
    }

    // The screens of the previous level close with the game screens' buttons, which are not here.
    void ClosePanels() {
        engine::Object& root = UIRoot::Instance()->gameObject();
        while (root.childCount() > 0) engine.scene().DestroyImmediate(root.child(0));
    }

    // Creates the level, presses start and runs until the win screen opens; the game seconds it took.
    // Level 1 is steered left for 0.9 s as its end-to-end script does; the others run straight.
    double PlayToWin(int level) {
        UIRoot* root = UIRoot::Instance();
        ClosePanels();
        User::Instance()->Data().level = level;
        Game::CreateGame(level);
        const double start = engine.time().time;
        engine.RunFrame(kFrame);
        Game::Instance()->StartGame();
        engine::Input& input = *engine.GetSystem<engine::Input>();
        const int steerFrames = level == 1 ? 54 : 0;
        for (int frame = 0; frame < 60 * 120 && !root->FindUI<WinUI>(); ++frame) {
            if (frame == 0 && steerFrames > 0) input.Push({engine::PointerEvent::Type::Press, {540, 1000}, 0});
            if (frame == 1 && steerFrames > 0) input.Push({engine::PointerEvent::Type::Move, {360, 1000}, 0});
            if (frame == steerFrames && steerFrames > 0) {
                input.Push({engine::PointerEvent::Type::Release, {360, 1000}, 0});
            }
            engine.RunFrame(kFrame);
        }
        return engine.time().time - start;
    }

    // The same, steered along a lane plan by the autopilot.
    double PlayToWin(int level, const std::vector<Autopilot::Leg>& plan) {
        UIRoot* root = UIRoot::Instance();
        ClosePanels();
        User::Instance()->Data().level = level;
        Game::CreateGame(level);
        const double start = engine.time().time;
        engine.RunFrame(kFrame);
        Game::Instance()->StartGame();
        engine::Input& input = *engine.GetSystem<engine::Input>();
        Autopilot pilot(plan);
        for (int frame = 0; frame < 60 * 120 && !root->FindUI<WinUI>(); ++frame) {
            const Game* game = Game::Instance();
            if (game->GameState() == Game::State::Lose) break;
            if (game->GameState() == Game::State::Runing) pilot.Step(input, game->player()->transform().position());
            engine.RunFrame(kFrame);
        }
        return engine.time().time - start;
    }
};

// Levels played from the start button to the win screen, one after the other (each creation destroys
// the previous level): game seconds simulated per second of wall time.
void BM_LevelStartToWin(benchmark::State& state) {
    HeadlessGame game;
    const int level = static_cast<int>(state.range(0));
    game.engine.random().Seed(7);
    double gameSeconds = 0.0;
    bool won = true;
    for (auto _ : state) {
        gameSeconds += game.PlayToWin(level);
        won = won && UIRoot::Instance()->FindUI<WinUI>() != nullptr;
    }
    if (!won) state.SkipWithError("a level did not reach the win screen");
    state.counters["game_s_per_wall_s"] = benchmark::Counter(gameSeconds, benchmark::Counter::kIsRate);
    state.counters["game_s_per_level"] = gameSeconds / static_cast<double>(state.iterations());
}
BENCHMARK(BM_LevelStartToWin)->Arg(1)->Arg(kRandomLevel)->Unit(benchmark::kMillisecond);

// The same on the game's content (its backgrounds, scenery and effects), steered along the lanes
// that win its levels 1, 2 and 3 and the random level 5 of seed 7.
void BM_GameContentLevelStartToWin(benchmark::State& state) {
    const std::string content = GameContent();
    if (content.empty()) {
        state.SkipWithError("cannot lay the test screens over the game's content");
        return;
    }
    HeadlessGame game(content);
    const int level = static_cast<int>(state.range(0));
    double gameSeconds = 0.0;
    bool won = true;
    for (auto _ : state) {
        game.engine.random().Seed(7);  // the same random level every time
        gameSeconds += game.PlayToWin(level, GameContentPlan(level));
        won = won && UIRoot::Instance()->FindUI<WinUI>() != nullptr;
    }
    if (!won) state.SkipWithError("a level did not reach the win screen");
    state.counters["game_s_per_wall_s"] = benchmark::Counter(gameSeconds, benchmark::Counter::kIsRate);
    state.counters["game_s_per_level"] = gameSeconds / static_cast<double>(state.iterations());
}
BENCHMARK(BM_GameContentLevelStartToWin)->Arg(1)->Arg(2)->Arg(3)->Arg(kRandomLevel)->Unit(benchmark::kMillisecond);

// Creating the random level (background, four pieces, scattered pickups, end area) through its first
// frame, which makes the player and opens the start screen.
void BM_CreateRandomLevel(benchmark::State& state) {
    HeadlessGame game;
    User::Instance()->Data().level = kRandomLevel;
    game.engine.random().Seed(7);
    for (auto _ : state) {
        state.PauseTiming();
        game.ClosePanels();  // so the start screen is loaded anew, as in a run
        state.ResumeTiming();
        Game::CreateGame(kRandomLevel);
        game.engine.RunFrame(kFrame);
    }
}
BENCHMARK(BM_CreateRandomLevel)->Unit(benchmark::kMillisecond);

// The same with the game's content: its background with scenery, pieces with their gates and marks,
// and the scattered pickups.
void BM_CreateGameContentRandomLevel(benchmark::State& state) {
    const std::string content = GameContent();
    if (content.empty()) {
        state.SkipWithError("cannot lay the test screens over the game's content");
        return;
    }
    HeadlessGame game(content);
    User::Instance()->Data().level = kRandomLevel;
    game.engine.random().Seed(7);
    for (auto _ : state) {
        state.PauseTiming();
        game.ClosePanels();
        state.ResumeTiming();
        Game::CreateGame(kRandomLevel);
        game.engine.RunFrame(kFrame);
    }
}
BENCHMARK(BM_CreateGameContentRandomLevel)->Unit(benchmark::kMillisecond);

}  // namespace

BENCHMARK_MAIN();
