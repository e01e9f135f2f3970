// The prefab and scene tree parser and the content loader behind it: any document parses to a
// tree (parts in error skipped with a log line) that builds, copies and destroys without a fault.
// Nested prefabs come from the content tests' fixtures; the engine's own component types are known.
#include <cstdint>
#include <memory>
#include <string>
#include <string_view>

#include <nlohmann/json.hpp>

#include "engine/content/ComponentRegistry.h"
#include "engine/content/Resources.h"
#include "engine/content/TreeParser.h"
#include "engine/core/Engine.h"
#include "engine/core/Log.h"
#include "engine/json/Record.h"
#include "engine/scene3d/RegisterScene3dComponents.h"
#include "engine/tween/RegisterTweenComponents.h"
#include "engine/ui/RegisterUiComponents.h"
#include "engine_content/TestComponents.h"

namespace {

struct Harness {
    Harness() {
        engine::ComponentRegistry& registry = engine::ComponentRegistry::Instance();
        engine::RegisterUiComponents(registry);
        engine::RegisterScene3dComponents(registry);
        engine::RegisterTweenComponents(registry);
        content_test::RegisterTestComponents(registry);
        resources = &engine::Resources::Install(engine, HR_CONTENT_FIXTURES);
    }
    engine::Engine engine;
    engine::Resources* resources = nullptr;
};

Harness& TheHarness() {
    static Harness harness;
    return harness;
}

void BuildAndDrop(Harness& harness, const engine::TreeTemplate& tree) {
    engine::Scene& scene = harness.engine.scene();
    engine::Object* built = harness.resources->Instantiate(tree);
    if (built == nullptr) return;
    engine::Object* copy = harness.resources->Instantiate(*built);
    scene.DestroyImmediate(built);
    if (copy != nullptr) scene.DestroyImmediate(copy);
    // The scene frees destroyed objects at the end of a frame.
    harness.engine.RunFrame(1.0 / 60.0);
}

}  // namespace

extern "C" int LLVMFuzzerInitialize(int*, char***) {
    TheHarness();
    return 0;
}

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
    Harness& harness = TheHarness();
    const std::string_view text(reinterpret_cast<const char*>(data), size);
    nlohmann::json document;
    if (!engine::json::ParseDocument(text, document, nullptr)) return 0;
    engine::TreeParser parser("fuzz.prefab", [&](const std::string& path, std::string& why) -> engine::PrefabRef {
        engine::PrefabRef prefab = harness.resources->LoadPrefab(path);
        if (!prefab) why = "missing prefab \"" + path + "\"";
        return prefab;
    });
    const bool scene = document.is_object() && document.contains("roots");
    const std::shared_ptr<engine::TreeTemplate> tree =
        scene ? parser.ParseScene(document) : parser.ParsePrefab(document);
    if (tree) BuildAndDrop(harness, *tree);
    engine::Log::ClearMemory();
    return 0;
}
