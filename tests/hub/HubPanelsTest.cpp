/*
 * Checks how hub buttons open other screens, using a bare engine with a temporary content folder
 * and no server. HubPanels::Open looks for the panel under the screen root, loads its prefab when
 * it is not there, and shows it; the result tells the caller whether a screen was shown. The
 * button handlers build on that, adding a journal event or a browser link. The log and the event
 * journal are shared between tests, so the fixture clears both.
 */
#include <gtest/gtest.h>

#include "engine/content/ComponentRegistry.h"
#include "engine/content/Resources.h"
#include "engine/core/Engine.h"
#include "engine/core/Log.h"
#include "frame/RegisterFrameComponents.h"
#include "frame/UIRoot.h"
#include "hub/HubPanels.h"
#include "hub/NFT_Main.h"
#include "platform/headless/HeadlessPlatform.h"
#include "sdk/EventJournal.h"
#include "server/NFTConfig.h"
#include "support/TempFolder.h"

namespace {

// Stands in for a screen of the online layer that the hub opens by its type name.
class NFT_User : public UIInterface {
public:
    ENGINE_COMPONENT(NFT_User)
    int shown = 0;
    // The base call makes the panel active, which the tests check. The counter tells a repeated
    // Show of one copy from a fresh copy, which would start again at zero.
    void Show() override {
        UIInterface::Show();
        ++shown;
    }
};

class HubPanelsTest : public ::testing::Test {
protected:
    void SetUp() override {
        engine::ComponentRegistry& registry = engine::ComponentRegistry::Instance();
        RegisterFrameComponents(registry);
        registry.Register<NFT_User>();
        // The prefab is inactive, so an active panel proves that Show ran and not merely that
        // loading worked.
        content.Write("UI/NFT_User.prefab",
                      R"({"name": "NFT_User", "active": false, "components": [{"type": "NFT_User"}]})");
        content.Write("NFT_Config.json", R"({"discord": "https://discord.example/herd"})");
        engine::Resources::Install(engine, content.path());
        platform = &engine.AddSystemAs<engine::Platform>(std::make_unique<engine::HeadlessPlatform>());
        engine.scene().CreateObject("UIRoot")->AddComponent<UIRoot>();
        // The hub sits outside the screen root, so the root has no children until a panel is
        // opened.
        hub = engine.scene().CreateObject("Hub")->AddComponent<NFT_Main>();
        // Cleared last, so that lines logged during the setup cannot satisfy or break a test's
        // checks.
        engine::Log::ClearMemory();
        EventJournal::Shared().Clear();
    }

    // Declared before the engine and therefore destroyed after it, so the content folder object
    // outlives the systems installed on it.
    TempFolder content;
    engine::Engine engine;
    engine::HeadlessPlatform* platform = nullptr;
    NFT_Main* hub = nullptr;
};

TEST_F(HubPanelsTest, APanelIsFoundOrLoadedAndShownThenFoundAgain) {
    ASSERT_TRUE(HubPanels::Open("HeadBtn", "NFT_User"));
    NFT_User* user = UIRoot::Instance()->FindUI<NFT_User>();
    ASSERT_NE(user, nullptr);
    EXPECT_TRUE(user->gameObject().activeSelf());
    // Hide keeps the object under the root, which lets the second Open find it instead of loading
    // again.
    user->Hide();
    ASSERT_TRUE(HubPanels::Open("HeadBtn", "NFT_User"));
    EXPECT_EQ(UIRoot::Instance()->FindUI<NFT_User>(), user) << "not a second copy";
    EXPECT_EQ(user->shown, 2);
}

TEST_F(HubPanelsTest, AScreenThatComesLaterIsOneInfoLineAndNothingElse) {
    EXPECT_FALSE(HubPanels::Open("CoinBtn", "NFT_Blance"));
    EXPECT_TRUE(engine::Log::Contains("CoinBtn: opens NFT_Blance, which comes later"));
    // A planned screen is an expected case, so nothing at warning level or above may be logged for
    // it.
    for (const auto& line : engine::Log::Lines()) EXPECT_LT(line.level, engine::LogLevel::Warning) << line.text;
    EXPECT_EQ(UIRoot::Instance()->gameObject().childCount(), 0u);
}

TEST_F(HubPanelsTest, TheHeadButtonSendsItsEventOnlyOnceTheAccountScreenIsShown) {
    hub->OnHeadBtn();
    EXPECT_EQ(UIRoot::Instance()->FindUI<NFT_User>()->shown, 1);
    EXPECT_TRUE(EventJournal::Shared().Contains("custom NFT:Main_HeadIcon_click"));

    EventJournal::Shared().Clear();
    // Every way to get the panel has to go: the file, the cached prefab and the open copy. The
    // frame run after Close lets the removal finish before the button is pressed again.
    std::filesystem::remove(content.path() / "UI/NFT_User.prefab");
    engine.GetSystem<engine::Resources>()->ClearCache();
    UIRoot::Instance()->FindUI<NFT_User>()->Close();
    engine.RunFrame(1.0 / 60.0);
    hub->OnHeadBtn();
    EXPECT_FALSE(EventJournal::Shared().Contains("NFT:Main_HeadIcon_click"));
}

TEST_F(HubPanelsTest, TheCommunityButtonOpensTheDiscordLinkInTheBrowser) {
    hub->OnCommunityBtn();
    ASSERT_EQ(platform->browser().openedUrls().size(), 1u);
    EXPECT_EQ(platform->browser().openedUrls()[0], NFTConfig::Instance().discord);
    // The literal shows that the link came from the written config file. Comparing with NFTConfig
    // alone would also pass if both were empty.
    EXPECT_EQ(NFTConfig::Instance().discord, "https://discord.example/herd");
}

}  // namespace
