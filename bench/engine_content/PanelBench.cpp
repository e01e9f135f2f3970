/*
 * Measures the building of a shop panel of 300 objects made from nested widget prefabs, and the
 * copying of a live list row. The fixture writes the widget, panel and row template files to a
 * temporary folder, registers the component types and installs Resources over the folder. One
 * benchmark instantiates the panel repeatedly, another clears the cache before each instantiation,
 * and two more copy a row either directly or through JSON text. Three of the four check their
 * content before timing, using the object count, the bound handles or the error lines in the log.
 */
#include <filesystem>
#include <fstream>
#include <string>
#include <unistd.h>
#include <vector>

#include <benchmark/benchmark.h>
#include <nlohmann/json.hpp>

#include "engine/content/ComponentRegistry.h"
#include "engine/content/Resources.h"
#include "engine/content/TreeParser.h"
#include "engine/content/TreeWriter.h"
#include "engine/core/Engine.h"
#include "engine/core/Log.h"
#include "engine/ui/Button.h"
#include "engine/ui/Image.h"
#include "engine/ui/RegisterUiComponents.h"
#include "engine/ui/Text.h"

namespace {

using engine::Handle;
using engine::json::Field;

// A list row whose widgets content leaves to bind by name.
struct BenchListRow : engine::Component {
    ENGINE_COMPONENT(BenchListRow)
    Handle<engine::Text> Title;
    // The member names match the child names in Widgets/Row ("Icon", "Title", "Buy"). The file
    // gives BenchListRow no values for them, so renaming only one side would break the match.
    Handle<engine::Button> Buy;
    Handle<engine::Image> Icon;
    static constexpr auto Fields() {
        return engine::json::Fields(Field("Title", &BenchListRow::Title), Field("Buy", &BenchListRow::Buy),
                                    Field("Icon", &BenchListRow::Icon));
    }
};

struct BenchShopPanel : engine::Component {
    ENGINE_COMPONENT(BenchShopPanel)
    Handle<engine::Text> Title;
    Handle<engine::Button> CloseBtn;
    // Filled from the objects named "Rows0" to "Rows58", which sit one level down, under "List".
    // Sound() relies on finding all 59 here.
    std::vector<Handle<BenchListRow>> Rows;
    static constexpr auto Fields() {
        return engine::json::Fields(Field("Title", &BenchShopPanel::Title),
                                    Field("CloseBtn", &BenchShopPanel::CloseBtn), Field("Rows", &BenchShopPanel::Rows));
    }
};

// A row is 5 objects: itself, an icon, a title, a button and the button's label. That gives 59 x 5
// = 295, and the panel root, its title, the close button with its label, and "List" add 5 more to
// make 300.
constexpr int kRows = 59;

// Widgets: a label, an icon, a button holding a label (overridden once inside the button), a row of
// an icon, a title and a button (overriding the button's label again), and a panel of a title, a
// close button and 59 rows, each overriding its title, its button's label and its icon: 300 objects.
const std::pair<const char*, std::string> kFiles[] = {
    {"Widgets/Label.prefab",
     R"({"name": "Label", "rect": {"anchorMin": [0, 0], "anchorMax": [1, 1], "sizeDelta": [0, 0]},
        "components": [{"type": "Text", "text": "label", "fontSize": 40, "alignment": "MiddleCenter", "color": "#FFFFFF"}]})"},
    {"Widgets/Icon.prefab", R"({"name": "Icon", "rect": {"sizeDelta": [80, 80]},
        "components": [{"type": "Image", "color": "#FFCC00", "raycastTarget": false}]})"},
    {"Widgets/Button.prefab", R"({"name": "Button", "rect": {"sizeDelta": [240, 90]},
        "components": [{"type": "Image", "color": "#33AA44"}, {"type": "Button"}],
        "children": [{"prefab": "Widgets/Label", "set": {".": {"Text": {"text": "OK"}}}}]})"},
    {"Widgets/Row.prefab", R"({"name": "Row", "rect": {"anchorMin": [0, 1], "anchorMax": [1, 1], "sizeDelta": [0, 100]},
        "components": [{"type": "Image", "color": "#FFFFFF"}, {"type": "BenchListRow"}],
        "children": [
          {"prefab": "Widgets/Icon", "rect": {"anchoredPosition": [-400, 0]}},
          {"prefab": "Widgets/Label", "name": "Title", "rect": {"anchoredPosition": [-100, 0]}},
          {"prefab": "Widgets/Button", "name": "Buy", "rect": {"anchoredPosition": [350, 0]},
           "set": {"Label": {"Text": {"text": "Buy", "fontSize": 44}}}}]})"},
};

std::string PanelPrefab() {
    std::string rows;
    for (int i = 0; i < kRows; ++i) {
        const std::string n = std::to_string(i);
        if (i) rows += ",";
        // The minus sign is literal text in front of i * 100, so row 2 is placed at -200 with the
        // texts "Item 2" and "2 coins". Row 0 gets -0, which is still a valid JSON number. The
        // "set" keys are paths from the row, so "Buy/Label" reaches through the nested button to
        // its label.
        rows += R"({"prefab": "Widgets/Row", "name": "Rows)" + n + R"(", "rect": {"anchoredPosition": [0, -)" +
                std::to_string(i * 100) + R"(]}, "set": {"Title": {"Text": {"text": "Item )" + n +
                R"("}}, "Buy/Label": {"Text": {"text": ")" + n +
                R"( coins"}}, "Icon": {"Image": {"color": [1, 0.5, 0, 1]}}}})";
    }
    return R"({"name": "Shop", "rect": {"anchorMin": [0, 0], "anchorMax": [1, 1], "sizeDelta": [0, 0]},
        "components": [{"type": "Image", "color": [1, 1, 1, 0.9]}, {"type": "BenchShopPanel"}],
        "children": [
          {"prefab": "Widgets/Label", "name": "Title", "set": {".": {"Text": {"text": "Shop", "fontSize": 64}}}},
          {"prefab": "Widgets/Button", "name": "CloseBtn", "set": {"Label": {"Text": {"text": "Close"}}}},
          {"name": "List", "children": [)" +
           rows + "]}]}";
}

// A live row template of 10 objects, the way a list panel keeps a hidden row to copy.
constexpr const char* kRowTemplate = R"({"name": "Template", "active": false,
  "rect": {"anchorMin": [0, 1], "anchorMax": [1, 1], "sizeDelta": [0, 100]},
  "components": [{"type": "Image"}, {"type": "BenchListRow"}],
  "children": [
    {"prefab": "Widgets/Icon"},
    {"prefab": "Widgets/Label", "name": "Title"},
    {"prefab": "Widgets/Label", "name": "Price"},
    {"prefab": "Widgets/Button", "name": "Buy"},
    {"prefab": "Widgets/Button", "name": "Sell"},
    {"prefab": "Widgets/Icon", "name": "Badge", "children": [{"prefab": "Widgets/Label", "name": "Count"}]}]})";

// Owns the engine and the content folder for one benchmark run. The registry and the log are
// reached through static calls and outlive it, so each new fixture registers its types again and
// clears the log lines left by earlier work.
class Fixture {
public:
    Fixture() {
        auto& registry = engine::ComponentRegistry::Instance();
        engine::RegisterUiComponents(registry);
        registry.Register<BenchListRow>();
        registry.Register<BenchShopPanel>();
        root_ = std::filesystem::temp_directory_path() / ("hr_panel_bench_" + std::to_string(getpid()));
        // An ofstream does not create folders, so both must exist before the files below are
        // written.
        std::filesystem::create_directories(root_ / "Widgets");
        std::filesystem::create_directories(root_ / "UI");
        for (const auto& [file, text] : kFiles) std::ofstream(root_ / file) << text;
        std::ofstream(root_ / "UI/Shop.prefab") << PanelPrefab();
        std::ofstream(root_ / "UI/RowTemplate.prefab") << kRowTemplate;
        resources_ = &engine::Resources::Install(engine_, root_);
        engine::Log::SetConsoleLevel(engine::LogLevel::Error);
        // NoErrors() reads the lines kept in memory. Clearing them here makes its answer concern
        // only what this fixture loads.
        engine::Log::ClearMemory();
    }
    ~Fixture() { std::filesystem::remove_all(root_); }

    // The content is sound: nothing was logged as an error, and the panel has what it should.
    static bool NoErrors() {
        for (const auto& line : engine::Log::Lines()) {
            if (line.level == engine::LogLevel::Error) return false;
        }
        return true;
    }
    // The order of the tests matters: a null shop gives a null panel, and the size is compared
    // before back() is called, so back() is not reached on an empty list. Only the last row's
    // button is looked at, as a sample of the binding in rows.
    static bool Sound(engine::Object* shop) {
        auto* panel = shop ? shop->GetComponent<BenchShopPanel>() : nullptr;
        return NoErrors() && panel && panel->Rows.size() == kRows && panel->Rows.back()->Buy && panel->CloseBtn;
    }

    void Destroy(engine::Object* object) {
        engine_.scene().DestroyImmediate(object);
        // The benchmarks here do not run engine frames, so the end-of-frame step has to be called
        // by hand after each destruction.
        engine_.scene().EndOfFrame();
    }

    engine::Engine engine_;
    std::filesystem::path root_;
    engine::Resources* resources_;
};

// Counts the object itself and everything below it, so a lone object gives 1 and a button with its
// label gives 2.
size_t CountObjects(const engine::Object& object) {
    size_t count = 1;
    for (size_t i = 0; i < object.childCount(); ++i) count += CountObjects(*object.child(i));
    return count;
}

void BM_InstantiatePanelFromCachedTemplate(benchmark::State& state) {
    Fixture f;
    // This first instance does two jobs: it proves the content is sound, and it gets the files
    // read and parsed before the timing starts. It is destroyed before the loop, so each timed
    // call starts without another panel in the scene.
    engine::Object* first = f.resources_->Instantiate("UI/Shop");
    if (!f.Sound(first)) {
        state.SkipWithError("the panel content has errors");
        return;
    }
    state.counters["objects"] = static_cast<double>(CountObjects(*first));
    f.Destroy(first);
    for (auto _ : state) {
        engine::Object* shop = f.resources_->Instantiate("UI/Shop");
        benchmark::DoNotOptimize(shop);
        state.PauseTiming();
        f.Destroy(shop);
        state.ResumeTiming();
    }
}
BENCHMARK(BM_InstantiatePanelFromCachedTemplate)->Unit(benchmark::kMicrosecond);

// Reading and parsing the panel's and the widgets' files, then instantiating.
void BM_FirstLoadOfPanel(benchmark::State& state) {
    Fixture f;
    for (auto _ : state) {
        // Clearing inside the timed part makes every iteration load the content again. The fixture
        // has only just written the files, so the reads are usually answered from the system's
        // file cache and say little about the disk.
        f.resources_->ClearCache();
        engine::Object* shop = f.resources_->Instantiate("UI/Shop");
        benchmark::DoNotOptimize(shop);
        state.PauseTiming();
        f.Destroy(shop);
        state.ResumeTiming();
    }
}
BENCHMARK(BM_FirstLoadOfPanel)->Unit(benchmark::kMicrosecond);

// A live row template with a click handler added in code; `direct` copies it as Instantiate does,
// otherwise it goes the way copies used to: written as content text, parsed and built.
void CopyRow(benchmark::State& state, bool direct) {
    Fixture f;
    engine::Object* list = f.engine_.scene().CreateObject("List");
    engine::Object* row = f.resources_->Instantiate("UI/RowTemplate", list);
    // The 10 are the template, "Icon", "Title", "Price", "Buy" and "Sell" with a label each, and
    // "Badge" with its "Count".
    if (!row || CountObjects(*row) != 10) {
        state.SkipWithError("the row template did not load");
        return;
    }
    int clicks = 0;
    // The listener exists only on the live row and not in any file, which is what lets the trial
    // copy below show whether listeners are carried over. It refers to the local counter, so it
    // must not run after this function returns.
    row->Find("Buy")->GetComponent<engine::Button>()->onClick.AddListener([&clicks] { ++clicks; });
    // A trial copy, made before timing: clicking its button must raise the counter to exactly 1,
    // which proves that the listener came along with the copy.
    engine::Object* check = f.resources_->Instantiate(*row, list);
    // The template is stored inactive, so the copy is switched on before its button is clicked.
    check->SetActive(true);
    check->Find("Buy")->GetComponent<engine::Button>()->Click();
    if (CountObjects(*check) != 10 || clicks != 1 || !f.NoErrors()) {
        state.SkipWithError("the copy is not whole");
        return;
    }
    f.Destroy(check);
    for (auto _ : state) {
        engine::Object* copy = nullptr;
        if (direct) {
            copy = f.resources_->Instantiate(*row, list);
        } else {
            // The whole text route is timed: writing the row out, parsing the JSON, building a
            // prefab tree from it and instantiating that tree.
            const nlohmann::json document = nlohmann::json::parse(engine::SerializeTree(*row));
            // The callback is how the parser gets prefabs that the text refers to by path. They
            // come from Resources rather than from a separate loader.
            engine::TreeParser parser(
                "copy", [&](const std::string& path, std::string&) { return f.resources_->LoadPrefab(path); });
            engine::PrefabRef tree = parser.ParsePrefab(document);
            copy = f.resources_->Instantiate(*tree, list);
        }
        benchmark::DoNotOptimize(copy);
        state.PauseTiming();
        f.Destroy(copy);
        state.ResumeTiming();
    }
}

// Both variants share the setup and the checks in CopyRow, so the gap between their figures is the
// cost of going through text.
void BM_CopyLiveRow(benchmark::State& state) { CopyRow(state, true); }
BENCHMARK(BM_CopyLiveRow)->Unit(benchmark::kMicrosecond);

void BM_CopyLiveRowBySerialiseAndParse(benchmark::State& state) { CopyRow(state, false); }
BENCHMARK(BM_CopyLiveRowBySerialiseAndParse)->Unit(benchmark::kMicrosecond);

}  // namespace
