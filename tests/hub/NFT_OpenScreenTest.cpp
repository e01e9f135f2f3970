/*
 * Drives the opening screen with fixed frame steps, so that its timing can be checked without real
 * waiting. Show starts both the picture sequence and a minimum display time of four seconds. A
 * Close before that time is remembered and carried out when it is reached, while a later one takes
 * effect at once; either way the panel is destroyed first and OnComplete runs after it. The tests
 * follow the panel through a handle, because the raw pointer is no longer valid once it is gone.
 */
#include <gtest/gtest.h>

#include <cstdlib>
#include <memory>
#include <string>

#include "engine/content/ComponentRegistry.h"
#include "engine/content/Resources.h"
#include "engine/core/Engine.h"
#include "engine/ui/RegisterUiComponents.h"
#include "frame/RegisterFrameComponents.h"
#include "frame/UIRoot.h"
#include "hub/NFT_OpenScreen.h"
#include "hub/RegisterHubComponents.h"

namespace {

constexpr double kFrame = 1.0 / 60.0;

// The opening screen under a screen root, with ten numbered frame pictures.
class OpenScreenTest : public ::testing::Test {
protected:
    void SetUp() override {
        engine::ComponentRegistry& registry = engine::ComponentRegistry::Instance();
        engine::RegisterUiComponents(registry);
        RegisterFrameComponents(registry);
        RegisterHubComponents(registry);
        // Content is read from the source folder given by the environment, or from the working
        // directory when it is not set. Only the shipped panel test loads a prefab from it.
        const char* source = std::getenv("HR_SOURCE_DIR");
        engine::Resources::Install(engine, std::string(source ? source : ".") + "/content");
        root = engine.scene().CreateObject("UIRoot")->AddComponent<UIRoot>();
        engine::Object* object = engine.scene().CreateObject("NFT_OpenScreen", &root->gameObject());
        screen = object->AddComponent<NFT_OpenScreen>();
        engine::Object* image = engine.scene().CreateObject("loadingImage", object);
        screen->loadingImage = image->AddComponent<engine::Image>()->handleAs<engine::Image>();
        for (int i = 0; i < 10; ++i) {
            auto picture = std::make_shared<engine::Picture>();
            // The width serves as a number for the picture: index 3 has width 4, and Shown
            // subtracts the 1 again.
            picture->width = i + 1;
            screen->loadImages.push_back(picture);
        }
        handle = screen->handleAs<NFT_OpenScreen>();
    }
    void Seconds(double seconds) {
        // Adding 0.5 before the cast rounds to the nearest whole frame, so a quotient just under
        // 60 does not lose a frame.
        const int frames = static_cast<int>(seconds / kFrame + 0.5);
        for (int i = 0; i < frames; ++i) engine.RunFrame(kFrame);
    }
    // -1 means that no picture has been set yet, which keeps it apart from picture 0.
    int Shown() const { return screen->loadingImage->sprite ? screen->loadingImage->sprite->width - 1 : -1; }

    engine::Engine engine;
    UIRoot* root = nullptr;
    NFT_OpenScreen* screen = nullptr;
    engine::Handle<NFT_OpenScreen> handle;
};

// The total tells the outcomes apart: 10 means the later completion ran once, 1 would be the
// replaced one and 20 a second run caused by the repeated Close.
TEST_F(OpenScreenTest, AnEarlyCloseWaitsOutTheFourSecondsAndASecondCloseIsIgnored) {
    screen->Show();
    Seconds(1.0);
    int completions = 0;
    screen->OnComplete = [&completions] { ++completions; };
    screen->Close();
    EXPECT_TRUE(handle) << "still up after 1 s";
    Seconds(1.0);
    screen->Close();  // ignored: a close is already waiting
    // A completion set after Close is the one that runs.
    screen->OnComplete = [&completions] { completions += 10; };
    Seconds(1.9);
    EXPECT_TRUE(handle) << "3.9 s after Show";
    EXPECT_EQ(completions, 0);
    // Carries the time from 3.9 s to 4.1 s, past the limit and clear of rounding in the summed
    // frame times.
    Seconds(0.2);
    EXPECT_FALSE(handle) << "gone 4 s after Show";
    EXPECT_EQ(completions, 10) << "the completion ran once, the one set last";
    EXPECT_EQ(root->FindUI<NFT_OpenScreen>(), nullptr);
}

TEST_F(OpenScreenTest, ACloseAfterFourSecondsDestroysAtOnceThenRunsTheCompletion) {
    screen->Show();
    Seconds(5.0);
    bool goneWhenCompleted = false;
    // The handle is tested inside the callback, since checking after Close returns could not show
    // which of the two came first.
    screen->OnComplete = [this, &goneWhenCompleted] { goneWhenCompleted = !handle; };
    screen->Close();
    EXPECT_FALSE(handle);
    EXPECT_TRUE(goneWhenCompleted) << "the completion runs right after the panel is destroyed";
}

// The index is elapsed time times 30, capped at the last picture: 0.1 s gives 3, and 1 s gives 30,
// which is held at 9.
TEST_F(OpenScreenTest, FramesPlayOnceAtThirtyASecondAndTheLastIsHeld) {
    screen->Show();
    engine.RunFrame(kFrame);  // first run: frame 0
    EXPECT_EQ(Shown(), 0);
    // Five more frames, which makes six with the one above.
    Seconds(0.1 - kFrame);  // the frames so far add up to 0.1 s
    EXPECT_EQ(Shown(), 3);
    Seconds(0.9);
    EXPECT_EQ(Shown(), 9) << "after 1 s the index would be 30";
    Seconds(2.0);
    EXPECT_EQ(Shown(), 9);
}

TEST_F(OpenScreenTest, ItStaysAbovePanelsLoadedAfterIt) {
    screen->Show();
    engine.RunFrame(kFrame);
    engine.scene().CreateObject("LaterPanel", &root->gameObject());
    // Confirms that the new panel really was placed above the screen, so the check after the next
    // frame shows an actual move.
    ASSERT_EQ(screen->gameObject().siblingIndex(), 0u);
    engine.RunFrame(kFrame);
    EXPECT_EQ(screen->gameObject().siblingIndex(), root->gameObject().childCount() - 1);
}

// The other tests wire the fields by hand, so this one checks the references stored in the real
// prefab.
TEST_F(OpenScreenTest, TheShippedPanelWiresItsFrames) {
    NFT_OpenScreen* shipped = root->LoadUI<NFT_OpenScreen>("UI/NFT_OpenScreen");
    ASSERT_NE(shipped, nullptr);
    ASSERT_FALSE(shipped->loadImages.empty());
    for (const engine::PictureRef& picture : shipped->loadImages) ASSERT_TRUE(picture);
    ASSERT_TRUE(shipped->loadingImage);
    shipped->Show();
    // At thirty pictures a second this covers about sixty, so a much longer sequence would need
    // more time here.
    Seconds(2.0);
    EXPECT_EQ(shipped->loadingImage->sprite, shipped->loadImages.back()) << "the last frame held";
}

}  // namespace
