// Set + Flush of one save-sized record: what User.save() costs on this disk.
#include <benchmark/benchmark.h>
#include <unistd.h>

#include <filesystem>

#include "engine/services/KeyValueStore.h"

namespace {

// A folder next to the working directory, so the figure is for the build disk, not a tmpfs.
std::filesystem::path BenchFolder() {
    std::string pattern = (std::filesystem::current_path() / "kv-bench-XXXXXX").string();
    return ::mkdtemp(pattern.data());
}

void SetAndFlushSaveRecord(benchmark::State& state) {
    const std::filesystem::path dir = BenchFolder();
    {
        auto store = engine::KeyValueStore::Open(dir / "store.sqlite");
        int level = 1;
        for (auto _ : state) {
            store->Set("hipporun_SAVE_DATA",
                       R"({"startMoney":12,"money":)" + std::to_string(level++) + R"(,"level":37,"pad":"xxxxxx"})");
            if (!store->Flush()) state.SkipWithError("flush failed");
        }
    }
    std::filesystem::remove_all(dir);
}
BENCHMARK(SetAndFlushSaveRecord)->Unit(benchmark::kMillisecond);

}  // namespace

BENCHMARK_MAIN();
