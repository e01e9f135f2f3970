/*
 * Covers how mesh renderers share a material and when one gets a copy of its own. Asking a
 * renderer for its material to change makes a private copy on the first call, while reading the
 * shared one does not. From then on the two are separate, until a shared material is set again.
 * The last test checks texture properties on a material alone.
 */
#include <gtest/gtest.h>

#include "engine/core/Engine.h"
#include "engine/scene3d/MeshRenderer.h"

using engine::Material;
using engine::MaterialRef;
using engine::MeshRenderer;

namespace {

struct TwoTails {
    engine::Engine engine;
    MaterialRef paper = std::make_shared<Material>();
    // Both pointers are created through the engine, which must therefore be declared above them.
    MeshRenderer* first = engine.scene().CreateObject("Tail0")->AddComponent<MeshRenderer>();
    MeshRenderer* second = engine.scene().CreateObject("Tail1")->AddComponent<MeshRenderer>();

    TwoTails() {
        paper->name = "Materials/Paper";
        first->SetSharedMaterial(paper);
        second->SetSharedMaterial(paper);
    }
};

TEST(Material, ScrollingOneRenderersCopyLeavesTheSharedOneAlone) {
    TwoTails t;
    // The call to material() makes the copy, so the offset lands there and not in the paper.
    ASSERT_TRUE(t.first->material().SetTextureOffset("_MainTex", {2.5f, 0}));
    EXPECT_EQ(t.first->material().GetTextureOffset("_MainTex"), glm::vec2(2.5f, 0));
    EXPECT_TRUE(t.first->ownsMaterial());
    // After the copy, the shared getter returns the renderer's own material, which keeps the
    // original's name.
    EXPECT_NE(t.first->sharedMaterial(), t.paper);
    EXPECT_EQ(t.first->sharedMaterial()->name, "Materials/Paper");
    EXPECT_EQ(t.paper->mainTextureOffset, glm::vec2(0));
    EXPECT_EQ(t.second->sharedMaterial(), t.paper);
}

TEST(Material, OwnCopyIsMadeOnceAndKeepsItsChanges) {
    TwoTails t;
    Material& copy = t.first->material();
    copy.mainTextureOffset = {1, 0};
    Material& again = t.first->material();
    // The addresses are compared because a second copy could hold equal values.
    EXPECT_EQ(&copy, &again);
    EXPECT_EQ(again.mainTextureOffset, glm::vec2(1, 0));
}

TEST(Material, ChangingTheSharedMaterialReachesEveryRendererThatSharesIt) {
    TwoTails t;
    t.first->material();  // the first renderer now has its own
    t.paper->color = engine::Color::Red();
    EXPECT_EQ(t.second->sharedMaterial()->color, engine::Color::Red());
    // The copy was taken while the paper was still white, so the later red does not reach it.
    EXPECT_EQ(t.first->sharedMaterial()->color, engine::Color::White());
    // Setting a shared material again ends the own copy.
    t.first->SetSharedMaterial(t.paper);
    EXPECT_FALSE(t.first->ownsMaterial());
    EXPECT_EQ(t.first->sharedMaterial()->color, engine::Color::Red());
}

TEST(Material, RendererWithoutMaterialGetsAFreshOwnOne) {
    engine::Engine engine;
    auto* r = engine.scene().CreateObject("Box")->AddComponent<MeshRenderer>();
    EXPECT_EQ(r->sharedMaterial(), nullptr);
    // With nothing to copy, a new material is made and also becomes what the shared getter
    // returns.
    r->material().color = engine::Color::Black();
    EXPECT_EQ(r->sharedMaterial()->color, engine::Color::Black());
}

TEST(Material, UnknownTexturePropertyChangesNothing) {
    Material m;
    // An unknown name returns false and leaves the defaults, offset 0 and scale 1, as they were.
    EXPECT_FALSE(m.SetTextureOffset("_BumpMap", {1, 1}));
    EXPECT_FALSE(m.SetTextureScale("_BumpMap", {3, 3}));
    EXPECT_EQ(m.mainTextureOffset, glm::vec2(0));
    EXPECT_EQ(m.mainTextureScale, glm::vec2(1));
    EXPECT_TRUE(m.SetTextureScale("_MainTex", {3, 1}));
    EXPECT_EQ(m.mainTextureScale, glm::vec2(3, 1));
}

}  // namespace
