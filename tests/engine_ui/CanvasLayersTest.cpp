/*
 * Checks that CanvasLayers lists canvases in draw order and 3D labels in tree order while the
 * scene changes underneath it. A single collector is kept across many edits, so whatever it
 * remembers from one collection has to be renewed by the next. The second test replaces the scene
 * itself at the same address. Results are compared as one string of names with a bar between
 * canvases and labels.
 */
#include <gtest/gtest.h>

#include <functional>
#include <optional>
#include <string>
#include <vector>

#include "engine/core/Object.h"
#include "engine/core/Scene.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/CanvasLayers.h"
#include "engine/ui/Image.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/TextMesh3D.h"

namespace engine::test {
namespace {

// The layers' canvases in draw order, then the 3D labels, by object name.
std::string Drawn(CanvasLayers& layers, const Scene& scene) {
    // Must run before the layers and labels are read, since those lists come from the latest
    // collection.
    layers.Collect(scene);
    std::string out;
    // Each canvas name is followed by a space and each label name preceded by one, so a scene with
    // one canvas and no label gives "First |".
    for (size_t i = 0; i < layers.layerCount(); ++i) out += layers.layer(i).canvas->gameObject().name() + " ";
    out += "|";
    for (const TextMesh3D* label : layers.textMeshes()) out += " " + label->gameObject().name();
    return out;
}

Object* Make(Scene& scene, const char* name, Object* parent) {
    Object* o = scene.CreateObject(name, parent);
    o->AddComponent<RectTransform>();
    return o;
}

// Without overrideSorting a canvas nested in another is no layer of its own; with it, the canvas
// becomes one and is placed by sortingOrder.
Canvas* AddCanvas(Object* o, int sortingOrder, bool overrideSorting = false) {
    auto* canvas = o->AddComponent<Canvas>();
    canvas->sortingOrder = sortingOrder;
    canvas->overrideSorting = overrideSorting;
    return canvas;
}

// The canvases and labels the walk starts from are kept by the scene as they come and go; what is
// drawn must follow every way a canvas or label appears, disappears or moves, in tree order.
TEST(CanvasLayers, FollowsCanvasesAndLabelsAsTheyComeGoAndMove) {
    Scene scene;
    Object* world = scene.CreateObject("World");
    Object* road = scene.CreateObject("Road", world);
    scene.CreateObject("Gate", road)->AddComponent<TextMesh3D>();
    Object* coin = scene.CreateObject("Coin", world);
    coin->AddComponent<TextMesh3D>();
    Object* menu = Make(scene, "Menu", nullptr);
    Canvas* menuCanvas = AddCanvas(menu, 0);
    Object* popup = Make(scene, "Popup", menu);
    // Order 5 puts Popup after Hud although it sits inside Menu, which comes before Hud in the
    // tree. Menu and Hud tie at 0 and so follow the tree.
    AddCanvas(popup, 5, true);
    Make(scene, "PopupLabel", popup)->AddComponent<TextMesh3D>();
    Make(scene, "Art", popup)->AddComponent<Image>();
    Object* hud = Make(scene, "Hud", nullptr);
    AddCanvas(hud, 0);
    Object* spare = scene.CreateObject("Spare");
    // Keeps Late out of the first steps, until Spare is activated.
    spare->SetActive(false);
    Object* late = Make(scene, "Late", spare);
    AddCanvas(late, 0);

    // One collector serves all the steps; a new one for each would never meet a stale state.
    CanvasLayers layers;
    struct Step {
        const char* what;
        std::function<void()> act;
        const char* drawn;
    };
    // Every step builds on the ones before it, so their order matters. For example, once World
    // gets its switched-off canvas, Gate stays hidden to the end, and Coin shows again only
    // because it is moved out. Destroying menuCanvas removes just that component: Menu and its
    // child Popup remain, which is why Popup is still listed, and the pointer must not be used in
    // later steps.
    const std::vector<Step> steps = {
        {"as built", [] {}, "Menu Hud Popup | Gate Coin PopupLabel"},
        {"canvas switched off hides its subtree", [&] { menuCanvas->SetEnabled(false); }, "Hud | Gate Coin"},
        {"switched on again it keeps its tree place", [&] { menuCanvas->SetEnabled(true); },
         "Menu Hud Popup | Gate Coin PopupLabel"},
        {"its object deactivated", [&] { menu->SetActive(false); }, "Hud | Gate Coin"},
        {"and activated", [&] { menu->SetActive(true); }, "Menu Hud Popup | Gate Coin PopupLabel"},
        {"a tie follows the sibling order", [&] { hud->SetSiblingIndex(1); }, "Hud Menu Popup | Gate Coin PopupLabel"},
        {"a canvas under an inactive parent shows with it", [&] { spare->SetActive(true); },
         "Hud Menu Late Popup | Gate Coin PopupLabel"},
        {"moved under another canvas it is an element of it", [&] { late->SetParent(hud); },
         "Hud Menu Popup | Gate Coin PopupLabel"},
        {"and moved out a layer again", [&] { late->SetParent(nullptr); },
         "Hud Menu Late Popup | Gate Coin PopupLabel"},
        {"the canvas above destroyed, a nested one is a layer of its own", [&] { scene.DestroyImmediate(menuCanvas); },
         "Hud Late Popup | Gate Coin PopupLabel"},
        {"a switched-off canvas above labels hides them", [&] { AddCanvas(world, 0)->SetEnabled(false); },
         "Hud Late Popup | PopupLabel"},
        {"a label moved out of it shows, in tree order", [&] { coin->SetParent(nullptr); },
         "Hud Late Popup | PopupLabel Coin"},
        {"a label added under a canvas", [&] { late->AddComponent<TextMesh3D>(); },
         "Hud Late Popup | PopupLabel Late Coin"},
        {"an object destroyed at the end of the frame",
         [&] {
             // Only marks the object; EndOfFrame is what removes it, so both are needed before the
             // next collection.
             scene.Destroy(hud);
             scene.EndOfFrame();
         },
         "Late Popup | PopupLabel Late Coin"},
        {"a label destroyed with its object", [&] { scene.DestroyImmediate(coin); }, "Late Popup | PopupLabel Late"},
    };
    for (const Step& step : steps) {
        SCOPED_TRACE(step.what);
        step.act();
        EXPECT_EQ(Drawn(layers, scene), step.drawn);
        // Collecting twice covers the case where nothing changed in between, and shows that
        // entries are not added a second time.
        EXPECT_EQ(Drawn(layers, scene), step.drawn) << "collected again without a change";
    }
}

// The walk's starting points are kept between collections: a scene built where an earlier one lay,
// with as many changes, must not be taken for it.
TEST(CanvasLayers, TellsANewSceneFromTheOneThatWasAtItsAddress) {
    CanvasLayers layers;
    // The optional holds the scene in its own storage, so reset and emplace put the second scene
    // exactly where the first one was.
    std::optional<Scene> scene;
    scene.emplace();
    AddCanvas(Make(*scene, "First", nullptr), 0);
    EXPECT_EQ(Drawn(layers, *scene), "First |");
    scene.reset();
    scene.emplace();
    // The same calls as for the first scene, so neither the address nor a count of changes can
    // tell the two apart; only the object's name differs.
    AddCanvas(Make(*scene, "Second", nullptr), 0);
    EXPECT_EQ(Drawn(layers, *scene), "Second |");
}

}  // namespace
}  // namespace engine::test
