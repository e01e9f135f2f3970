/*
 * Runs the server layer's GameResult against a small real scene: a temporary content folder
 * holding one prefab, an engine, and a UIRoot. Each test passes a continuation that counts its
 * calls, then looks the panel up through UIRoot. Closing the panel is what runs the continuation,
 * and a missing prefab makes GameResult run it directly.
 */
#include <gtest/gtest.h>

#include <string>

#include "engine/content/ComponentRegistry.h"
#include "engine/content/Resources.h"
#include "engine/core/Engine.h"
#include "engine/core/Log.h"
#include "engine/ui/RegisterUiComponents.h"
#include "frame/CompletablePanel.h"
#include "frame/RegisterFrameComponents.h"
#include "frame/UIRoot.h"
#include "server/NFTServer.h"
#include "support/TempFolder.h"

namespace {

// Stands in for the hub's result screen: the server layer knows it only as a CompletablePanel.
class NFT_Result : public CompletablePanel {
public:
    ENGINE_COMPONENT(NFT_Result)
    void Close() override {
        scene().DestroyImmediate(&gameObject());
        if (OnComplete) OnComplete();
    }
};

class GameResultTest : public ::testing::Test {
protected:
    void SetUp() override {
        engine::ComponentRegistry& registry = engine::ComponentRegistry::Instance();
        engine::RegisterUiComponents(registry);
        RegisterFrameComponents(registry);
        registry.Register<NFT_Result>();
        // The prefab starts inactive, so a later activeSelf() of true shows that GameResult
        // activated the panel. Its component is given by type name, which is the one registered
        // just above.
        content.Write("UI/NFT_Result.prefab",
                      R"({"name": "NFT_Result", "active": false, "components": [{"type": "NFT_Result"}]})");
        engine::Resources::Install(engine, content.path());
        engine.scene().CreateObject("UIRoot")->AddComponent<UIRoot>();
    }
    NFT_Result* Open(int& calls) {
        // The counter is captured by reference, so it must outlive the panel that holds the
        // continuation.
        NFTServer::Instance()->GameResult([&calls] { ++calls; });
        return UIRoot::Instance()->FindUI<NFT_Result>();
    }

    // Declared before the engine, so the folder is removed only after the engine that reads from
    // it is gone.
    TempFolder content;
    engine::Engine engine;
};

TEST_F(GameResultTest, ShowsTheResultScreenWhoseCloseRunsTheContinuationOnce) {
    int calls = 0;
    NFT_Result* panel = Open(calls);
    ASSERT_NE(panel, nullptr);
    EXPECT_TRUE(panel->gameObject().activeSelf()) << "shown";
    EXPECT_EQ(calls, 0);
    panel->Close();
    EXPECT_EQ(calls, 1);
    EXPECT_EQ(UIRoot::Instance()->FindUI<NFT_Result>(), nullptr);
}

TEST_F(GameResultTest, AnOpenResultScreenIsFoundAgainAndTakesTheNewContinuation) {
    int first = 0, second = 0;
    NFT_Result* panel = Open(first);
    // Hiding keeps the object alive, so the second call has to find it and activate it again.
    panel->Hide();
    NFT_Result* again = Open(second);
    EXPECT_EQ(again, panel) << "find-or-load, not a second copy";
    EXPECT_TRUE(again->gameObject().activeSelf());
    again->Close();
    // The second continuation replaces the first instead of joining it.
    EXPECT_EQ(first, 0);
    EXPECT_EQ(second, 1);
}

TEST_F(GameResultTest, WithoutTheScreenTheContinuationRunsAtOnceSoTheAwardIsNotLost) {
    std::filesystem::remove(content.path() / "UI/NFT_Result.prefab");
    // Deleting the file is not enough if the prefab has already been cached.
    engine.GetSystem<engine::Resources>()->ClearCache();
    engine::Log::ClearMemory();
    int calls = 0;
    NFTServer::Instance()->GameResult([&calls] { ++calls; });
    EXPECT_EQ(calls, 1);
    EXPECT_TRUE(engine::Log::Contains("GameResult: no result screen UI/NFT_Result"));
}

}  // namespace
