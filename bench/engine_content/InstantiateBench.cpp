/*
 * Measures how long a 100-object prefab takes to become live scene objects, once with destruction
 * left out of the timing and once with it included. A fixture registers three small component
 * types, writes generated prefab JSON into a temporary folder and installs Resources over that
 * folder. Both benchmarks then instantiate by the content path "Prefab/List" and destroy each copy
 * before making the next, so the scene does not grow from one iteration to the next.
 */
#include <filesystem>
#include <fstream>
#include <string>
#include <unistd.h>

#include <benchmark/benchmark.h>

#include "engine/content/ComponentRegistry.h"
#include "engine/content/Resources.h"
#include "engine/core/Engine.h"
#include "engine/core/Log.h"

namespace {

using engine::json::Field;

struct RectTransform : engine::Component {
    ENGINE_COMPONENT(RectTransform)
    glm::vec2 anchorMin{0.5f}, anchorMax{0.5f}, pivot{0.5f}, anchoredPosition{0.0f}, size{100.0f};
    static constexpr auto Fields() {
        return engine::json::Fields(
            Field("anchorMin", &RectTransform::anchorMin), Field("anchorMax", &RectTransform::anchorMax),
            Field("pivot", &RectTransform::pivot), Field("anchoredPosition", &RectTransform::anchoredPosition),
            Field("size", &RectTransform::size));
    }
};

struct BenchImage : engine::Component {
    ENGINE_COMPONENT(BenchImage)
    engine::PictureRef sprite;
    engine::Color color;
    float fill = 1.0f;
    bool raycastTarget = true;
    static constexpr auto Fields() {
        return engine::json::Fields(Field("sprite", &BenchImage::sprite), Field("color", &BenchImage::color),
                                    Field("fill", &BenchImage::fill),
                                    Field("raycastTarget", &BenchImage::raycastTarget));
    }
};

// The prefab gives both handles as paths from its root, such as "Row3/Cell0" for the icon and
// "Row3/Cell9" for the badge. Each row therefore adds one reference to a component and one to an
// object.
struct BenchRow : engine::Component {
    ENGINE_COMPONENT(BenchRow)
    std::string label;
    int index = 0;
    engine::Handle<BenchImage> icon;
    engine::Handle<engine::Object> badge;
    static constexpr auto Fields() {
        return engine::json::Fields(Field("label", &BenchRow::label), Field("index", &BenchRow::index),
                                    Field("icon", &BenchRow::icon), Field("badge", &BenchRow::badge));
    }
};

// 1 root + 9 rows + 9 x 10 cells = 100 objects, 199 components with fields and references.
std::string HundredObjectPrefab() {
    // The 199 components are 100 rects, one for each object, plus 90 BenchImage and 9 BenchRow.
    // Changing either loop bound changes these totals and the figure that the benchmark names
    // promise.
    std::string rows;
    for (int r = 0; r < 9; ++r) {
        std::string cells;
        for (int c = 0; c < 10; ++c) {
            if (c) cells += ",";
            cells += R"({"name":"Cell)" + std::to_string(c) +
                     R"(","rect":{"anchorMin":[0,0],"anchorMax":[1,1],"size":[80,80]},)"
                     R"("components":[{"type":"BenchImage","color":"#FFCC00","fill":0.5}]})";
        }
        if (r) rows += ",";
        // Row 3 is placed at [0,300,0] with index 3. The cell names must stay in step with the
        // "/Cell0" and "/Cell9" paths written here.
        rows += R"({"name":"Row)" + std::to_string(r) + R"(","transform":{"position":[0,)" + std::to_string(r * 100) +
                R"(,0]},"rect":{"size":[1000,100]},"components":[{"type":"BenchRow","label":"row","index":)" +
                std::to_string(r) + R"(,"icon":"Row)" + std::to_string(r) + R"(/Cell0","badge":"Row)" +
                std::to_string(r) + R"(/Cell9"}],"children":[)" + cells + "]}";
    }
    return R"({"name":"List","rect":{"anchorMin":[0,0],"anchorMax":[1,1]},"children":[)" + rows + "]}";
}

class Fixture {
public:
    Fixture() {
        auto& registry = engine::ComponentRegistry::Instance();
        registry.Register<RectTransform>();
        registry.Register<BenchImage>();
        registry.Register<BenchRow>();
        // The process id keeps two runs at the same time from sharing a folder, which the
        // destructor deletes whole.
        root_ = std::filesystem::temp_directory_path() / ("hr_content_bench_" + std::to_string(getpid()));
        std::filesystem::create_directories(root_ / "Prefab");
        // The temporary stream is closed at the end of this statement, so the file is complete
        // before anything loads it.
        std::ofstream(root_ / "Prefab/List.prefab") << HundredObjectPrefab();
        resources_ = &engine::Resources::Install(engine_, root_);
        engine::Log::SetConsoleLevel(engine::LogLevel::Error);
    }
    ~Fixture() { std::filesystem::remove_all(root_); }

    engine::Engine engine_;
    std::filesystem::path root_;
    engine::Resources* resources_;
};

void BM_Instantiate100ObjectPrefab(benchmark::State& state) {
    Fixture f;
    // Loading up front keeps file reading and parsing out of the timed loop, and shows a content
    // error before any figure is taken.
    engine::PrefabRef prefab = f.resources_->LoadPrefab("Prefab/List");
    if (!prefab) {
        state.SkipWithError("prefab did not load");
        return;
    }
    for (auto _ : state) {
        engine::Object* list = f.resources_->Instantiate("Prefab/List");
        benchmark::DoNotOptimize(list);
        // Destruction is needed to keep the scene the same size, but it is not what this benchmark
        // measures.
        state.PauseTiming();
        f.engine_.scene().DestroyImmediate(list);
        f.engine_.scene().EndOfFrame();
        state.ResumeTiming();
    }
}
BENCHMARK(BM_Instantiate100ObjectPrefab)->Unit(benchmark::kMicrosecond);

// Instantiation and destruction together, without the timer pauses.
void BM_InstantiateAndDestroy100ObjectPrefab(benchmark::State& state) {
    Fixture f;
    for (auto _ : state) {
        engine::Object* list = f.resources_->Instantiate("Prefab/List");
        benchmark::DoNotOptimize(list);
        f.engine_.scene().DestroyImmediate(list);
        f.engine_.scene().EndOfFrame();
    }
}
BENCHMARK(BM_InstantiateAndDestroy100ObjectPrefab)->Unit(benchmark::kMicrosecond);

}  // namespace

BENCHMARK_MAIN();
