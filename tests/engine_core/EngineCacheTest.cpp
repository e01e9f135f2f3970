/*
 * Checks that the engine's cache can be created in the middle of a frame and belongs to one
 * engine. Reader asks for the cache during its own turn, which adds a system to the list the
 * engine is walking, and Counter, placed behind it, shows whether the walk survives that. Two
 * engines are run one after the other to show that no value carries over.
 */
#include <gtest/gtest.h>

#include <string>

#include "engine/core/Engine.h"
#include "engine/core/EngineCache.h"

namespace {

struct Config {
    std::string source;
};

// Reads its config the first time it gets its turn, as a click handler routed by the UI would.
class Reader : public engine::FrameSystem {
public:
    explicit Reader(std::string source) : source_(std::move(source)) {}
    void OnInput(engine::Engine& engine) override {
        engine::EngineCache& cache = engine::EngineCache::GetOrAdd(engine);
        // The value is stored once and found again in later frames, so source_ is copied into the
        // cache in the first frame alone.
        if (cache.Find<Config>() == nullptr) cache.Keep(Config{source_});
        read = cache.Find<Config>()->source;
    }
    std::string read;

private:
    std::string source_;
};

class Counter : public engine::FrameSystem {
public:
    void OnInput(engine::Engine&) override { ++turns; }
    int turns = 0;
};

TEST(EngineCache, MadeOnFirstUseDuringASystemsTurnAndKeptPerEngine) {
    // Each round destroys its engine before the next begins. A cache shared between engines would
    // still answer "first" in the second round.
    for (const char* source : {"first", "second"}) {
        engine::Engine engine;
        Reader& reader = engine.AddSystem<Reader>(source);
        Counter& after = engine.AddSystem<Counter>();
        EXPECT_EQ(engine.GetSystem<engine::EngineCache>(), nullptr);
        engine.RunFrame(1.0 / 60.0);  // the cache joins the system list while it is walked
        engine.RunFrame(1.0 / 60.0);
        EXPECT_EQ(reader.read, source) << "an engine never sees the one before it";
        EXPECT_EQ(after.turns, 2) << "the systems after the one that added the cache still get their turn";
        EXPECT_EQ(engine::EngineCache::GetOrAddCurrent(), engine.GetSystem<engine::EngineCache>())
            << "one cache per engine";
    }
    EXPECT_EQ(engine::EngineCache::GetOrAddCurrent(), nullptr) << "no engine, no cache";
}

}  // namespace
