/*
 * Loads the start scene on the fixture's engine and checks how UIRoot loads, finds, opens,
 * restarts and closes the panels below its root object. LoadInit comes first in each test, because
 * UIRoot::Instance() is read only once "Init" is loaded. A second LoadUI call adds a second copy
 * of a panel, while a second ShowLoadingUI reuses the one already there; comparing pointers and
 * counting children tells the two apart. Time advances through Frames() or a direct UpdateAni
 * step, so the expected animation frames can be worked out exactly.
 */
#include "FrameFixture.h"
#include "frame/LoadingUI.h"
#include "frame/NoNetWarningUI.h"
#include "frame/UIRoot.h"

namespace {

struct UIRootTest : FrameFixture {
    // gtest's ASSERT_ macros work only in functions that return void, so a failed load is recorded
    // here and the caller goes on with whatever Instance() returns.
    UIRoot* LoadInit() {
        EXPECT_TRUE(engine.scene().LoadScene("Init"));
        return UIRoot::Instance();
    }
};

TEST_F(UIRootTest, StartSceneHoldsRootWithSplash) {
    UIRoot* root = LoadInit();
    ASSERT_NE(root, nullptr);
    EXPECT_EQ(root->gameObject().name(), "UIRoot");
    ASSERT_TRUE(root->Splash);
    ASSERT_TRUE(root->Splash->sprite);
    EXPECT_EQ(root->Splash->sprite->width, 540);
    EXPECT_TRUE(root->gameObject().survivesSceneLoad());
}

TEST_F(UIRootTest, FindUIReturnsFirstLoadedOfTwoCopies) {
    UIRoot* root = LoadInit();
    LoadingUI* first = root->LoadUI<LoadingUI>("UtilityUI/LoadingUI");
    LoadingUI* second = root->LoadUI<LoadingUI>("UtilityUI/LoadingUI");
    ASSERT_NE(first, nullptr);
    ASSERT_NE(second, nullptr);
    EXPECT_NE(first, second);
    EXPECT_EQ(root->FindUI<LoadingUI>(), first);
    // Asked a second time to show that a lookup does not change which copy comes back.
    EXPECT_EQ(root->FindUI<LoadingUI>(), first);
    EXPECT_EQ(second->gameObject().siblingIndex(), root->gameObject().childCount() - 1) << "loaded last, on top";
    EXPECT_EQ(root->LoadUI<LoadingUI>("UI/NoSuchPanel"), nullptr);
    EXPECT_EQ(root->FindUI<NoNetWarningUI>(), nullptr);
}

TEST_F(UIRootTest, PanelsAreFoundByTypeNameThroughABaseType) {
    UIRoot* root = LoadInit();
    LoadingUI* loading = root->LoadUI<LoadingUI>("UtilityUI/LoadingUI");
    NoNetWarningUI* notice = root->LoadUI<NoNetWarningUI>("UtilityUI/NoNetWarningUI");
    ASSERT_NE(loading, nullptr);
    ASSERT_NE(notice, nullptr);
    EXPECT_EQ(root->FindUI<UIInterface>("NoNetWarningUI"), notice) << "not the first panel, the named one";
    EXPECT_EQ(root->FindUI<UIInterface>("LoadingUI"), loading);
    EXPECT_EQ(root->FindUI<UIInterface>("NFT_Main"), nullptr);
    // Emptied first so that the match below can only come from OpenPanel, whose message names the
    // panel with "UI/" in front.
    engine::Log::ClearMemory();
    EXPECT_EQ(root->OpenPanel("NFT_NoSuchPanel"), nullptr);
    EXPECT_TRUE(engine::Log::Contains("UI/NFT_NoSuchPanel"));
}

TEST_F(UIRootTest, ShowLoadingTwiceKeepsOnePanelRestartedAtFrameZero) {
    UIRoot* root = LoadInit();
    root->ShowLoadingUI();
    Frames(5);  // 5/60 s = 2 frames of the animation
    LoadingUI* panel = root->FindUI<LoadingUI>();
    ASSERT_NE(panel, nullptr);
    EXPECT_EQ(panel->frameIndex(), 2);
    root->ShowLoadingUI();
    EXPECT_EQ(panel->frameIndex(), 0);
    // FindUI returns the first match and would hide a duplicate, so the root's direct children are
    // counted instead.
    size_t loading = 0;
    for (size_t i = 0; i < root->gameObject().childCount(); ++i) {
        if (root->gameObject().child(i)->GetComponent<LoadingUI>()) ++loading;
    }
    EXPECT_EQ(loading, 1u);
    root->HideLoadingUI();
    EXPECT_EQ(root->FindUI<LoadingUI>(), nullptr) << "closed, not hidden";
    root->HideLoadingUI();  // nothing to close: nothing happens
}

TEST_F(UIRootTest, LoadingAnimationWrapsAndDropsTheRemainder) {
    UIRoot* root = LoadInit();
    root->ShowLoadingUI();
    LoadingUI* panel = root->FindUI<LoadingUI>();
    ASSERT_EQ(panel->loadImages.size(), 10u);
    struct Step {
        float dt;
        int frame;
    };
    // 0.03 s per frame; a step past the last frame shows frame 0 and restarts the count from 0.
    const std::vector<Step> steps = {{0.03f, 1}, {0.03f, 2},  {0.2f, 8},  {0.02f, 9},
                                     {0.05f, 0}, {0.029f, 0}, {0.002f, 1}};
    // Starting from zero, the time adds up to 0.03, 0.06, 0.26, 0.28 and 0.33 s. 0.26 / 0.03 is
    // 8.67, hence frame 8, and 0.33 lies past the tenth image, hence frame 0. Had the surplus 0.03
    // s been kept, the following 0.029 s would show frame 1 instead of 0.
    panel->ResetAni();
    for (const Step& s : steps) {
        panel->UpdateAni(s.dt);
        EXPECT_EQ(panel->frameIndex(), s.frame) << "after a step of " << s.dt;
        EXPECT_EQ(panel->loadingImage->sprite, panel->loadImages[static_cast<size_t>(s.frame)]);
    }
}

TEST_F(UIRootTest, ReloadingStartSceneReplacesRootAndItsPanels) {
    UIRoot* first = LoadInit();
    first->ShowLoadingUI();
    // A handle turns false once its object is destroyed, whereas a plain pointer to the old root
    // would dangle after the second load.
    engine::Handle<engine::Object> oldRoot = first->gameObject().handle();
    ASSERT_TRUE(engine.scene().LoadScene("Init"));
    EXPECT_FALSE(oldRoot) << "the newest screen root wins";
    UIRoot* second = UIRoot::Instance();
    ASSERT_NE(second, nullptr);
    EXPECT_EQ(second->FindUI<LoadingUI>(), nullptr);
    size_t roots = 0;
    for (size_t i = 0; i < engine.scene().rootCount(); ++i) {
        if (engine.scene().root(i)->GetComponent<UIRoot>()) ++roots;
    }
    EXPECT_EQ(roots, 1u);
}

TEST_F(UIRootTest, NoNetNoticeSortsByItsOwnOrderOnceActive) {
    UIRoot* root = LoadInit();
    auto* notice = root->LoadUI<NoNetWarningUI>("UtilityUI/NoNetWarningUI");
    ASSERT_NE(notice, nullptr);
    auto* canvas = notice->gameObject().GetComponent<engine::Canvas>();
    // The panel loads without sorting of its own; the override and its order are expected only
    // after Show() and one frame.
    EXPECT_FALSE(canvas->overrideSorting);
    notice->Show();
    Frames(1);
    EXPECT_TRUE(canvas->overrideSorting);
    EXPECT_EQ(canvas->sortingOrder, 500);
    notice->Hide();
    EXPECT_FALSE(notice->gameObject().activeSelf());
    EXPECT_EQ(root->FindUI<NoNetWarningUI>(), notice) << "hidden panels are found again";
}

}  // namespace
