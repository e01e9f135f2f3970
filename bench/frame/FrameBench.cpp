/*
 * Times two everyday costs of the game: a frame that advances 1,000 running timers, and a user
 * save that reaches the disk. Each benchmark builds its own engine, and the second also needs a
 * store in a temporary folder.
 */
#include <benchmark/benchmark.h>

#include <filesystem>
#include <unistd.h>

#include "engine/content/Resources.h"
#include "engine/services/Storage.h"
#include "frame/MonoTimer.h"
#include "frame/User.h"

namespace {

// One frame with 1,000 running timers: half one-shots with progress, half repeating.
void BM_FrameWithThousandTimers(benchmark::State& state) {
    engine::Engine engine;
    engine.RunFrame(1.0 / 60.0);
    engine::Object* owner = engine.scene().CreateObject("Owner");
    float sink = 0.0f;
    for (int i = 0; i < 1000; ++i) {
        if (i % 2 == 0) {
            // A length of 1e6 against frames of 1/60 keeps the one-shots running, so the load
            // stays at 1,000 timers.
            MonoTimer::Start(
                1e6f, [&sink](float v) { sink += v; }, nullptr, owner);
        } else {
            MonoTimer::Loop(
                0.5f, [&sink] { sink += 1.0f; }, nullptr, owner);
        }
    }
    for (auto _ : state) engine.RunFrame(1.0 / 60.0);
    benchmark::DoNotOptimize(sink);
}
BENCHMARK(BM_FrameWithThousandTimers)->Unit(benchmark::kMillisecond);

// User.save(): write the record and flush the store to disk.
void BM_SaveWithFlush(benchmark::State& state) {
    const auto dir = std::filesystem::temp_directory_path() / ("hipporun-bench-" + std::to_string(getpid()));
    std::filesystem::create_directories(dir);
    {
        // This inner scope destroys the engine before the folder that holds its store is removed.
        engine::Engine engine;
        engine::Resources::Install(engine, HR_CONTENT_DIR);
        engine.AddSystem<engine::Storage>(engine::KeyValueStore::Open(dir / "store.sqlite"), nullptr);
        User* user = User::Instance();
        for (auto _ : state) {
            // Changing the record each time gives every save new data to write.
            user->Data().money += 1;
            user->save();
        }
    }
    std::filesystem::remove_all(dir);
}
BENCHMARK(BM_SaveWithFlush)->Unit(benchmark::kMillisecond);

}  // namespace

BENCHMARK_MAIN();
