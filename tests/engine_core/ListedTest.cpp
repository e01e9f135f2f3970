#include <gtest/gtest.h>

#include <algorithm>
#include <string>
#include <vector>

#include "engine/core/Object.h"
#include "engine/core/Scene.h"

using engine::Component;
using engine::Object;
using engine::Scene;

namespace {

class Marker : public Component {
public:
    ENGINE_COMPONENT(Marker)
    ENGINE_LISTED_BY_SCENE(Marker)
};

// Joins its base's list.
class SpecialMarker : public Marker {
public:
    std::string_view TypeName() const override { return "SpecialMarker"; }
};

class Plain : public Component {
public:
    ENGINE_COMPONENT(Plain)
};

// The listed components by object name, sorted (the list has no order).
std::vector<std::string> ListedNames(const Scene& scene) {
    std::vector<std::string> names;
    for (const Component* c : scene.Listed<Marker>()) names.push_back(c->gameObject().name());
    std::sort(names.begin(), names.end());
    return names;
}

// A listed component stays in its list, live or not, from its attachment until it is destroyed,
// however that happens; every change moves the list's version.
TEST(Listed, HoldsAttachedComponentsUntilTheyAreDestroyed) {
    using Names = std::vector<std::string>;
    Scene scene;
    Object* a = scene.CreateObject("A");
    Object* b = scene.CreateObject("B", a);
    Object* c = scene.CreateObject("C");
    Object* d = scene.CreateObject("D");
    a->AddComponent<Marker>();
    b->AddComponent<SpecialMarker>();
    Marker* onC = c->AddComponent<Marker>();
    d->AddComponent<Marker>();
    d->AddComponent<Plain>();
    EXPECT_EQ(ListedNames(scene), (Names{"A", "B", "C", "D"}));

    uint64_t version = scene.listVersion();
    onC->SetEnabled(false);
    d->SetActive(false);
    EXPECT_EQ(ListedNames(scene), (Names{"A", "B", "C", "D"})) << "live or not";
    EXPECT_EQ(scene.listVersion(), version);

    scene.DestroyImmediate(onC);
    EXPECT_EQ(ListedNames(scene), (Names{"A", "B", "D"}));
    EXPECT_NE(scene.listVersion(), version);

    scene.Destroy(a);  // takes B along at the end of the frame
    EXPECT_EQ(ListedNames(scene), (Names{"A", "B", "D"}));
    scene.EndOfFrame();
    EXPECT_EQ(ListedNames(scene), (Names{"D"}));

    // An object already destroyed is out of the tree: what is attached to it is not listed, and what
    // is created under it goes when it is freed.
    scene.DestroyImmediate(d);
    d->AddComponent<Marker>();
    scene.CreateObject("UnderD", d)->AddComponent<Marker>();
    EXPECT_EQ(ListedNames(scene), Names{"UnderD"});
    scene.EndOfFrame();
    EXPECT_EQ(ListedNames(scene), Names{});

    version = scene.hierarchyVersion();
    Object* e = scene.CreateObject("E");
    Object* f = scene.CreateObject("F");
    EXPECT_EQ(scene.hierarchyVersion(), version) << "new objects keep the order of the others";
    f->SetParent(e);
    EXPECT_NE(scene.hierarchyVersion(), version);
    version = scene.hierarchyVersion();
    scene.CreateObject("G", e)->SetSiblingIndex(0);
    EXPECT_NE(scene.hierarchyVersion(), version);
}

}  // namespace
