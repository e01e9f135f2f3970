/*
 * Opens hub panels on the game's content, presses their buttons and checks the resulting texts,
 * visibility, sibling order and opened links. Each test gets its own client and data folder from
 * the fixture, so no panel or link carries over from another test. Panels come from OpenUI or from
 * ShowTips, and both reuse a panel that is still open, which several tests rely on. After a press
 * that closes a panel, a frame is run before the panels are counted.
 */
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "engine/ui/Canvas.h"
#include "engine/ui/Image.h"
#include "hub/HubClient.h"
#include "hub/NFT_BuyTips.h"
#include "hub/NFT_Community.h"
#include "hub/NFT_ForceStop.h"
#include "hub/NFT_ForceUpdate.h"
#include "hub/NFT_GuideFlow.h"
#include "hub/NFT_QuestionMarkTips.h"
#include "server/GuideFlowConfig.h"
#include "server/NFTConfig.h"

namespace {

// The panels that carry text and links, on the game's content; none of them talks to the server.
class PanelsTest : public ::testing::Test {
protected:
    PanelsTest() : client_(engine::Settings{}, data_.path()) {}

    // Looks only at direct children of the UI root and skips those pending destruction. A hidden
    // panel still counts, because activity is not asked.
    size_t OpenCount(std::string_view type) {
        size_t count = 0;
        for (size_t i = 0; i < client_.root().gameObject().childCount(); ++i) {
            engine::Object* child = client_.root().gameObject().child(i);
            count += !child->pendingDestroy() && child->GetComponent(type) != nullptr;
        }
        return count;
    }
    // With three siblings the last has index 2, and 2 + 1 equals the count. The panel must have a
    // parent, which is used unchecked.
    bool IsLast(const engine::Component& panel) {
        const engine::Object& object = panel.gameObject();
        return object.siblingIndex() + 1 == object.parent()->childCount();
    }

    // Declared before client_ because members are built in this order and destroyed in reverse:
    // the client's constructor needs the path, and the folder outlives the client.
    TempFolder data_;
    HubClient client_;
};

TEST_F(PanelsTest, TipBoxShowsTheTipOfAnIdOrNothingWithTheFunctionButtonAsAsked) {
    struct Case {
        int32_t id;
        bool isBtn;
        const char* titel;
        const char* context;
    };
    // All four cases hit the same box, so their order matters: the button must go off again after
    // being on, and the unknown id 999 must clear the texts left by 1004.
    for (const Case& c :
         {Case{1004, true, "E-mail", "No e-mail bound yet"}, Case{1004, false, "E-mail", "No e-mail bound yet"},
          Case{999, true, "", ""}, Case{999, false, "", ""}}) {
        SCOPED_TRACE(std::to_string(c.id) + (c.isBtn ? " with button" : ""));
        NFT_QuestionMarkTips* box = NFT_QuestionMarkTips::ShowTips(c.id, c.isBtn);
        ASSERT_NE(box, nullptr);
        EXPECT_EQ(box->TitelText->text, c.titel);
        EXPECT_EQ(box->ContextText->text, c.context);
        EXPECT_EQ(box->FuncBtn->gameObject().activeSelf(), c.isBtn);
        EXPECT_TRUE(box->gameObject().activeInHierarchy()) << "visible as loaded";
    }
    EXPECT_EQ(OpenCount("NFT_QuestionMarkTips"), 1u) << "every call rewrote the one box";
}

TEST_F(PanelsTest, TipBoxWithTextRewritesTheOpenBoxAndLeavesItsVisibilityAlone) {
    NFT_QuestionMarkTips* first = NFT_QuestionMarkTips::ShowTips(1001, true);
    ASSERT_NE(first, nullptr);
    first->Hide();
    NFT_QuestionMarkTips* second = NFT_QuestionMarkTips::ShowTips("TIPS", "coming soon...", false);
    EXPECT_EQ(second, first);
    EXPECT_EQ(second->TitelText->text, "TIPS");
    EXPECT_EQ(second->ContextText->text, "coming soon...");
    EXPECT_FALSE(second->gameObject().activeSelf()) << "ShowTips does not show a box its owner hid";
}

TEST_F(PanelsTest, TipBoxFunctionButtonOpensDiscordAndItsCloseButtonClosesIt) {
    NFT_QuestionMarkTips* box = NFT_QuestionMarkTips::ShowTips("", "Not enough ZEP", true);
    box->FuncBtn->Click();
    // Comparing the whole list also catches a second link opened by the same press.
    EXPECT_EQ(client_.openedUrls(), std::vector<std::string>{NFTConfig::Instance().discord});
    box->CloseBtn->Click();
    client_.Frames(1);
    EXPECT_EQ(OpenCount("NFT_QuestionMarkTips"), 0u);
}

TEST_F(PanelsTest, CommunityButtonsOpenTheirLinksAsConfigured) {
    NFT_Community* panel = client_.root().OpenUI<NFT_Community>();
    ASSERT_NE(panel, nullptr);
    const NFTConfig& config = NFTConfig::Instance();
    panel->DiscardBtn->Click();
    panel->TelegramBtn->Click();
    panel->TweitterBtn->Click();
    EXPECT_EQ(client_.openedUrls(), (std::vector<std::string>{config.discord, config.telegram, config.twitter}));
    // The comparison above would also hold for three blank settings, so this makes sure there are
    // links to compare.
    EXPECT_FALSE(config.discord.empty() || config.telegram.empty() || config.twitter.empty());
}

TEST_F(PanelsTest, CommunityNoticeLeadsToTheCommunityPanelAndClosesByItsButton) {
    NFT_BuyTips* notice = client_.root().OpenUI<NFT_BuyTips>();
    ASSERT_NE(notice, nullptr);
    notice->JoinBtn->Click();
    notice->JoinBtn->Click();
    EXPECT_EQ(OpenCount("NFT_Community"), 1u) << "found the second time, not loaded again";
    notice->CloseBtn->Click();
    client_.Frames(1);
    EXPECT_EQ(OpenCount("NFT_BuyTips"), 0u);
    EXPECT_EQ(OpenCount("NFT_Community"), 1u);
}

TEST_F(PanelsTest, GuideHasAPictureButtonPerEntryOpeningItsPageAndDoublesWhenShownAgain) {
    NFT_GuideFlow* guide = client_.root().OpenUI<NFT_GuideFlow>();
    ASSERT_NE(guide, nullptr);
    const GuideFlowConfig* config = GuideFlowConfig::Instance();
    ASSERT_TRUE(config && !config->GameList.empty());
    engine::Object& buttons = *guide->ButtonsRoot;
    // The counts must match before the loop, which uses one index for both the buttons and the
    // configured entries.
    ASSERT_EQ(buttons.childCount(), config->GameList.size());
    for (size_t i = 0; i < buttons.childCount(); ++i) {
        SCOPED_TRACE(config->GameList[i].icon);
        engine::Object& entry = *buttons.child(i);
        EXPECT_TRUE(entry.activeSelf());
        ASSERT_NE(entry.GetComponent<engine::Image>()->sprite, nullptr) << "GUIDEFLOWConfig/<icon> is shipped";
        entry.GetComponent<engine::Button>()->Click();
        // Links pile up over the loop, so only the newest belongs to this press.
        EXPECT_EQ(client_.openedUrls().back(), config->GameList[i].url);
    }
    EXPECT_EQ(client_.root().OpenUI<NFT_GuideFlow>(), guide);
    // Opening the same guide again appends a full set without removing the first: three entries
    // would give six buttons.
    EXPECT_EQ(buttons.childCount(), 2 * config->GameList.size());
}

TEST_F(PanelsTest, StopAndUpdateNoticesStayOnTopUntilTheirButtonClosesThem) {
    struct Case {
        const char* type;
        // OpenUI is chosen by type and each notice names its button differently, so the table
        // holds captureless lambdas as plain function pointers. The cast in a button function is
        // valid only for the panel that the same row opens.
        UIInterface* (*open)(UIRoot&);
        engine::Button* (*button)(UIInterface&);
    };
    const Case cases[] = {
        {"NFT_ForceStop", [](UIRoot& root) -> UIInterface* { return root.OpenUI<NFT_ForceStop>(); },
         [](UIInterface& panel) { return static_cast<NFT_ForceStop&>(panel).DetailsBtn.get(); }},
        {"NFT_ForceUpdate", [](UIRoot& root) -> UIInterface* { return root.OpenUI<NFT_ForceUpdate>(); },
         [](UIInterface& panel) { return static_cast<NFT_ForceUpdate&>(panel).UpdateBtn.get(); }},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.type);
        UIInterface* notice = c.open(client_.root());
        ASSERT_NE(notice, nullptr);
        const engine::Canvas* canvas = notice->gameObject().GetComponent<engine::Canvas>();
        ASSERT_TRUE(canvas && canvas->overrideSorting) << "drawn in a layer of its own";
        EXPECT_GE(canvas->sortingOrder, 900);
        // Panels opened later go after it; by the end of the frame it is last again.
        client_.root().OpenUI<NFT_Community>();
        // Both panels stay open into the second case, so there at least one of these calls has to
        // move an already open panel behind the notice.
        NFT_QuestionMarkTips::ShowTips(1001, false);
        // Shows that the notice really lost the last place; without this the check after the frame
        // would prove nothing.
        EXPECT_FALSE(IsLast(*notice));
        client_.Frames(1);
        EXPECT_TRUE(IsLast(*notice));
        c.button(*notice)->Click();
        client_.Frames(1);
        EXPECT_EQ(OpenCount(c.type), 0u);
        EXPECT_TRUE(client_.openedUrls().empty()) << "no store page, no link";
    }
}

}  // namespace
