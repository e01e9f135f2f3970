/*
 * Loads a scene from content into a scene that already has objects and checks which roots are
 * left. A successful load removes the roots not marked as survivors and puts the new ones after
 * those that stay; a failed load leaves the old roots alone.
 */
#include <gtest/gtest.h>

#include "ContentFixture.h"

namespace content_test {
namespace {

using SceneLoadTest = ContentTest;

TEST_F(SceneLoadTest, LoadReplacesRootsNotMarkedToSurvive) {
    engine::Object* keep = scene().CreateObject("Keep");
    keep->MarkSurviveSceneLoad();
    engine::Handle<engine::Object> old = scene().CreateObject("Old")->handle();

    ASSERT_TRUE(scene().LoadScene("Init"));
    EXPECT_FALSE(old);
    // Keep, World and MainUI: the survivor holds its place at the front.
    ASSERT_EQ(scene().rootCount(), 3u);
    EXPECT_EQ(scene().root(0), keep);
    EXPECT_EQ(scene().root(1)->name(), "World");
    EXPECT_EQ(scene().root(2)->name(), "MainUI");
    EXPECT_NE(scene().Find("World/Coin/Shine"), nullptr);
    auto* panel = scene().Find("MainUI")->GetComponent<TestPanel>();
    ASSERT_NE(panel, nullptr);
    // The reference written in the content has been resolved to the live object by the time the
    // load returns.
    EXPECT_EQ(panel->target.get(), scene().Find("MainUI/Bonus"));
    EXPECT_TRUE(panel->isActiveAndEnabled());

    engine_.RunFrame(1.0 / 60);
    ASSERT_TRUE(scene().LoadScene("Init")) << "loading again replaces the scene's own roots";
    EXPECT_EQ(scene().rootCount(), 3u);
}

TEST_F(SceneLoadTest, UnknownOrRefusedSceneChangesNothing) {
    scene().CreateObject("Old");
    EXPECT_FALSE(scene().LoadScene("Nope"));
    EXPECT_FALSE(scene().LoadScene("../Scenes/Init"));
    ASSERT_EQ(scene().rootCount(), 1u);
    EXPECT_EQ(scene().root(0)->name(), "Old");
}

}  // namespace
}  // namespace content_test
