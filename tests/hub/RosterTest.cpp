/*
 * Checks the hippo list, the details opened from its rows, and the stamina and health potion
 * panels against a running devserver. A test grants or removes hippos through Ctl, opens a panel,
 * lets the client settle so that replies are worked in, and then reads widgets, request counts and
 * log messages. Rows and details share the fetched list, so choosing a hippo in either shows up in
 * the roster without another fetch. Row pointers last only until the list is rebuilt. The last two
 * tests look at a single card without the roster and at the widget bindings of each panel.
 */
#include <gtest/gtest.h>

#include <chrono>
#include <string>
#include <vector>

#include <fmt/format.h>
#include <nlohmann/json.hpp>

#include "engine/content/Resources.h"
#include "engine/core/Engine.h"
#include "engine/core/Log.h"
#include "engine/core/Object.h"
#include "hub/NFT_BuyStamina.h"
#include "hub/NFT_HipposDetails.h"
#include "hub/NFT_HipposList.h"
#include "hub/NFT_QuestionMarkTips.h"
#include "hub/NFT_Renew.h"
#include "hub/SignInServerTest.h"

namespace {

// The roster, its details and the potion panels against the devserver, as a new player whose
// starter hippo is in use.
class RosterTest : public SignInServerTest {
protected:
    void SetUp() override {
        SignInServerTest::SetUp();
        NewPlayer();
    }

    // `ctl hippo grant ...`: the new hippo's record.
    template <class... Args>
    nlohmann::json Grant(const Args&... args) {
        // A refused command prints nothing to parse, so the failure is recorded and a null JSON
        // value returned. EXPECT is used because ASSERT cannot return from a function that has a
        // result.
        const std::optional<std::string> printed = server_->Ctl("hippo", "grant", args...);
        EXPECT_TRUE(printed);
        return printed ? nlohmann::json::parse(*printed) : nlohmann::json{};
    }

    NFT_HipposList* OpenRoster() {
        NFT_HipposList* roster = client_->root().OpenUI<NFT_HipposList>();
        // The rows depend on the server's reply, so the roster is handed out only after it has
        // been worked in.
        EXPECT_TRUE(client_->Settle());
        return roster;
    }
    // The rows now built, in order.
    static std::vector<NFT_HipposItem*> Rows(NFT_HipposList& roster) {
        std::vector<NFT_HipposItem*> rows;
        engine::Object* root = roster.AbilityListRoot.get();
        for (size_t i = 0; root && i < root->childCount(); ++i) {
            engine::Object* child = root->child(i);
            // A rebuild can leave old rows waiting for destruction, and a template is kept
            // inactive; neither is a row the player sees.
            if (child->pendingDestroy() || !child->activeSelf()) continue;
            if (NFT_HipposItem* row = child->GetComponent<NFT_HipposItem>()) rows.push_back(row);
        }
        return rows;
    }
    // One flag per row in list order. False marks the hippo in use, which cannot be chosen again.
    static std::vector<bool> UseButtons(NFT_HipposList& roster) {
        std::vector<bool> shown;
        for (NFT_HipposItem* row : Rows(roster)) shown.push_back(row->UseBtn->gameObject().activeSelf());
        return shown;
    }
    // The player's first hippo, the starter in use.
    std::string StarterId() {
        const std::optional<std::string> listed = server_->Ctl("hippo", "list");
        if (!listed) return "";
        // The listing has one JSON record per line and the first is the starter's. Without a line
        // break find gives npos, and substr then takes the whole text.
        const nlohmann::json first = nlohmann::json::parse(listed->substr(0, listed->find('\n')));
        return std::to_string(first.value("id", 0LL));
    }
    static std::string Text(const engine::Handle<engine::Text>& label) { return label ? label->text : "<none>"; }
    // Milliseconds since the epoch, the unit that --health-start and the device clock take below.
    static int64_t Now() {
        using namespace std::chrono;
        return duration_cast<milliseconds>(system_clock::now().time_since_epoch()).count();
    }
};

TEST_F(RosterTest, TheUseButtonMovesToTheRowsOfTheOtherHipposAfterAChoice) {
    Grant("--type", "1");
    Grant("--type", "0");
    NFT_HipposList* roster = OpenRoster();
    ASSERT_NE(roster, nullptr);
    ASSERT_EQ(Rows(*roster).size(), 3u);
    EXPECT_EQ(UseButtons(*roster), (std::vector<bool>{false, true, true})) << "the starter is in use";

    // Good only until the reply is worked in, because the list is then rebuilt; the checks after
    // Settle fetch the rows anew.
    NFT_HipposItem* third = Rows(*roster)[2];
    third->UseBtn->Click();
    third->UseBtn->Click();
    EXPECT_TRUE(third->locked());
    ASSERT_TRUE(client_->Settle());
    EXPECT_EQ(client_->Requests("POST game:setUsingHippo"), 1u) << "the second press waited for the first";
    EXPECT_EQ(client_->Requests("GET nfts:myHippos"), 1u) << "rebuilt from the kept list";
    EXPECT_EQ(UseButtons(*roster), (std::vector<bool>{true, true, false}));
    // Every row carries the id of the hippo in use, so the first row must now name the third
    // hippo.
    EXPECT_EQ(Rows(*roster)[0]->usedid(), roster->datas()->at(2).ID());
}

TEST_F(RosterTest, DetailsPageThroughTheListWithoutWrappingAround) {
    Grant("--nft-id", "77");
    Grant("--nft-id", "78", "--type", "2");
    NFT_HipposList* roster = OpenRoster();
    ASSERT_NE(roster, nullptr);
    Rows(*roster)[0]->DetailsBtn->Click();
    NFT_HipposDetails* details = client_->Panel<NFT_HipposDetails>();
    ASSERT_NE(details, nullptr);
    ASSERT_TRUE(client_->Settle());

    // Each step gives a press and the state expected after it, starting at index 0. Left at 0
    // stays at 0 and right at 2 stays at 2. Only the starter lacks the use button, being in use,
    // and only the hippo of type 2 has the tag.
    struct Step {
        void (NFT_HipposDetails::*press)();
        int32_t index;
        const char* token;
        bool useShown, advShown;
    } steps[] = {
        {&NFT_HipposDetails::OnLeftBtn, 0, "#1", false, false}, {&NFT_HipposDetails::OnRightBtn, 1, "#77", true, false},
        {&NFT_HipposDetails::OnRightBtn, 2, "#78", true, true}, {&NFT_HipposDetails::OnRightBtn, 2, "#78", true, true},
        {&NFT_HipposDetails::OnLeftBtn, 1, "#77", true, false},
    };
    for (const Step& step : steps) {
        (details->*step.press)();
        EXPECT_EQ(details->curIndex(), step.index);
        EXPECT_EQ(Text(details->TokenTexts.at(0)), step.token);
        EXPECT_EQ(details->UseBtn->gameObject().activeSelf(), step.useShown) << step.token;
        EXPECT_EQ(details->AdvTag->activeSelf(), step.advShown) << step.token;
    }
    EXPECT_EQ(client_->Requests("GET nfts:myHippos"), 1u) << "paging never fetches";

    // Choosing from the details: paging and a second press wait for the reply, then the roster follows.
    details->OnUseBtn();
    details->OnUseBtn();
    details->OnRightBtn();
    // The steps ended at index 1, so #77 was chosen, and the press to the right had no effect
    // while the request was under way.
    EXPECT_EQ(details->curIndex(), 1);
    ASSERT_TRUE(client_->Settle());
    EXPECT_EQ(client_->Requests("POST game:setUsingHippo"), 1u);
    EXPECT_FALSE(details->UseBtn->gameObject().activeSelf());
    // The roster behind the details has followed: its second row, #77, is now the one without a
    // button.
    EXPECT_EQ(UseButtons(*roster), (std::vector<bool>{true, false, true}));
}

TEST_F(RosterTest, WithOneHippoPagingOnlyRefreshes) {
    NFT_HipposList* roster = OpenRoster();
    ASSERT_EQ(Rows(*roster).size(), 1u);
    Rows(*roster)[0]->DetailsBtn->Click();
    NFT_HipposDetails* details = client_->Panel<NFT_HipposDetails>();
    ASSERT_NE(details, nullptr);
    details->OnRightBtn();
    details->OnLeftBtn();
    // With a single entry neither direction has anywhere to go, but the texts must still be filled
    // in afterwards.
    EXPECT_EQ(details->curIndex(), 0);
    EXPECT_EQ(Text(details->LevelTexts.at(0)), "LV.1");
}

TEST_F(RosterTest, BarsShowTheHealthLeftAndTheCurrentStamina) {
    const int64_t now = Now();
    // Stops the client's clock at the instant the health start is computed from, so the fill does
    // not depend on how long the test takes.
    client_->device().fixed = now;
    struct Case {
        const char* stamina;
        float staminaFill;
    };
    for (const Case& c : {Case{"0", 0.0f}, Case{"6", 0.5f}, Case{"12", 1.0f}}) {
        SCOPED_TRACE(c.stamina);
        // The health began 15 days ago out of 30, which leaves half the bar. Stamina is measured
        // against the maximum of 12, so 6 fills 0.5.
        Grant("--use", "--health", "30", "--health-start", std::to_string(now - 15 * HippoFigures::kMsPerDay),
              "--stamina-max", "12", "--stamina", c.stamina);
        NFT_HipposList* roster = OpenRoster();
        // The newest grant is listed last, so the last row belongs to this case although earlier
        // hippos remain.
        Rows(*roster).back()->DetailsBtn->Click();
        NFT_HipposDetails* details = client_->Panel<NFT_HipposDetails>();
        ASSERT_TRUE(client_->Settle());
        EXPECT_NEAR(details->HealthBars.at(0)->fillAmount(), 0.5f, 1e-4);
        EXPECT_FLOAT_EQ(details->StaminaBars.at(0)->fillAmount(), c.staminaFill);
        // The text gives the full 30 days, not the 15 left; likewise the stamina text gives the
        // maximum and not the current value.
        EXPECT_EQ(Text(details->HealthText.at(0)), "30");
        EXPECT_EQ(Text(details->StaminaTexts.at(0)), "12");
        details->Close();
        roster->Close();
        // Lets both closed panels go, so the next case opens new ones that fetch the hippo granted
        // there.
        client_->Frames(1);
    }
}

TEST_F(RosterTest, UnreadableRecordsShowTheirFallbackAndSayWhy) {
    // The closing brace is missing, so this text does not parse as JSON. Row 0 is the starter and
    // the five grants follow as rows 1 to 5, which the indexes below rely on.
    const nlohmann::json badProperties = Grant("--properties-text", "{\"efficiency\":\"lots\"");
    // Has the right length of 13 pairs, but "zz" is not hexadecimal; the next avatar is valid
    // hexadecimal with only 3 pairs.
    Grant("--avatar", "0102030405060102030405zz01");
    Grant("--avatar", "010203");
    Grant("--image-file", "missing.png");
    Grant("--image-file", "not_a_picture.png");
    // Empties the log so that the messages found below come from this opening.
    engine::Log::ClearMemory();
    NFT_HipposList* roster = OpenRoster();
    const std::vector<NFT_HipposItem*> rows = Rows(*roster);
    ASSERT_EQ(rows.size(), 6u);

    const NFT_HipposCard& unreadable = *rows[1]->Hippo;
    EXPECT_EQ(Text(unreadable.EfficiencyText), "");
    EXPECT_EQ(Text(unreadable.HealthText), "");
    // The token text does not need the properties. No --nft-id was given, so it shows the record's
    // own id.
    const std::string token = fmt::format("#{}", badProperties.value("id", 0LL));
    EXPECT_EQ(Text(unreadable.TokenText), token);
    EXPECT_TRUE(engine::Log::Contains("has no readable properties"));

    for (int i : {2, 3}) {
        const NFT_HipposImage& icon = *rows[static_cast<size_t>(i)]->Hippo->Icon;
        EXPECT_TRUE(icon.Images.at(0)->gameObject().activeSelf() && icon.Images.at(0)->sprite)
            << "row " << i << " falls back to the server picture";
        // The server picture uses the first image alone, so the second layer must stay off.
        EXPECT_FALSE(icon.Images.at(1)->gameObject().activeSelf());
    }
    EXPECT_TRUE(engine::Log::Contains("0102030405060102030405zz01\", not 13 hexadecimal pairs"));
    EXPECT_TRUE(engine::Log::Contains("\"010203\", not 13 hexadecimal pairs"));
    for (int i : {4, 5}) {
        EXPECT_FALSE(rows[static_cast<size_t>(i)]->Hippo->Icon->Images.at(0)->gameObject().activeSelf())
            << "row " << i << ": a picture that did not arrive stays hidden";
    }
    EXPECT_TRUE(engine::Log::Contains("missing.png\nHTTP/1.1 404"));
}

TEST_F(RosterTest, AnEmptyRosterHasNoRows) {
    ASSERT_TRUE(server_->Ctl("hippo", "remove", "--id", StarterId()));
    NFT_HipposList* roster = OpenRoster();
    EXPECT_TRUE(Rows(*roster).empty());
    EXPECT_TRUE(engine::Log::Contains("the player has no hippos"));
    // A refresh with an id that matches nothing must not create rows in an empty list.
    roster->RefreshInfo("1");
    client_->Frames(1);
    EXPECT_TRUE(Rows(*roster).empty());
}

TEST_F(RosterTest, AStaminaPotionIsBoughtOnceTheListNamedItAndRefusedWhileCoolingDown) {
    NFT_BuyStamina* panel = client_->root().OpenUI<NFT_BuyStamina>();
    ASSERT_NE(panel, nullptr);
    // Pressed before the product list is in: there is no product to name yet, so nothing may be
    // sent, not even once the list arrives.
    panel->BuyBtn->Click();
    ASSERT_TRUE(client_->Settle());
    EXPECT_EQ(client_->Requests("product:buy"), 0u) << "pressed before the list arrived";
    ASSERT_TRUE(panel->productData());
    EXPECT_EQ(panel->productData()->productId, "1001");

    panel->BuyBtn->Click();
    ASSERT_TRUE(client_->Settle());
    EXPECT_EQ(client_->Requests("GET product:buy?productId=1001"), 1u);
    EXPECT_EQ(client_->Panel<NFT_BuyStamina>(), nullptr) << "closed by the purchase";

    // The first panel closed itself, so this is a new one, and it has to wait for its own product
    // list before the press counts.
    panel = client_->root().OpenUI<NFT_BuyStamina>();
    ASSERT_TRUE(client_->Settle());
    panel->BuyBtn->Click();
    ASSERT_TRUE(client_->Settle());
    ASSERT_NE(client_->Panel<NFT_BuyStamina>(), nullptr) << "stays open for another try";
    NFT_QuestionMarkTips* tips = client_->Panel<NFT_QuestionMarkTips>();
    ASSERT_NE(tips, nullptr);
    EXPECT_EQ(Text(tips->TitelText), "");
    // The potion was bought a moment ago, so the whole hour is still to wait.
    EXPECT_EQ(Text(tips->ContextText), "Potion Of Stamina is cooling down; try again in 60 minutes");
    EXPECT_TRUE(tips->FuncBtn->gameObject().activeSelf());
}

TEST_F(RosterTest, TheHealthPanelBuysEvenWhenTheHippoInUseIsGone) {
    // Granted without --use, so once the starter is removed the player still owns a hippo but has
    // none in use.
    Grant("--nft-id", "5");
    ASSERT_TRUE(server_->Ctl("hippo", "remove", "--id", StarterId()));
    NFT_Renew* panel = client_->root().OpenUI<NFT_Renew>();
    ASSERT_TRUE(client_->Settle());
    EXPECT_FALSE(panel->Hippo->Icon->gameObject().activeSelf()) << "no card for a hippo not among the player's";
    EXPECT_EQ(Text(panel->Hippo->TokenText), "");
    // The panel does not hold the purchase back for lack of a hippo; the request goes out and the
    // refusal appears as a tip.
    panel->RenewBtn->Click();
    ASSERT_TRUE(client_->Settle());
    EXPECT_EQ(client_->Requests("GET product:buy?productId=1002"), 1u);
    NFT_QuestionMarkTips* tips = client_->Panel<NFT_QuestionMarkTips>();
    ASSERT_NE(tips, nullptr);
    EXPECT_EQ(Text(tips->ContextText), "Choose a hippo to run with first");

    // With a hippo in use the card shows it.
    tips->Close();
    panel->Close();
    // Both closed panels go in this frame, so the next OpenUI loads a new one that looks the hippo
    // up again.
    client_->Frames(1);
    (void)Grant("--use", "--nft-id", "9");
    panel = client_->root().OpenUI<NFT_Renew>();
    ASSERT_TRUE(client_->Settle());
    EXPECT_EQ(Text(panel->Hippo->TokenText), "#9");
}

TEST_F(RosterTest, ALayeredAvatarDrawsLayersUpToTestStepFromTheirPaths) {
    engine::Resources& resources = *engine::Current<engine::Resources>();
    engine::Object* object = resources.Instantiate("UI/Widgets/HipposCard", &client_->root().gameObject());
    ASSERT_NE(object, nullptr);
    NFT_HipposCard& card = *object->GetComponent<NFT_HipposCard>();
    // Set before SetData so that the first drawing already stops there. Layers count from 1, so a
    // step of 5 draws layers 1 to 6.
    card.Icon->TestStep = 5;
    NFTSData hippo;
    // Thirteen pairs running from 0a to 16, that is 10 to 22, so layer n asks for picture n + 9:
    // layer 1 for 10, layer 13 for 22.
    hippo.avatar = "0a0b0c0d0e0f10111213141516";
    engine::Log::ClearMemory();
    card.SetData(hippo);
    client_->Frames(2);  // the layers are looked up through the decode queue
    // Values 10 and up have no pictures, so each layer drawn says which path it looked for.
    for (int layer = 1; layer <= 6; ++layer) {
        // The trailing space ends the path, so a longer number starting with the same digits does
        // not match.
        EXPECT_TRUE(engine::Log::Contains(fmt::format("HIPPO/{}/{} ", layer, layer + 9))) << layer;
    }
    // Layer 7 would be the first beyond the step of 5, with 0x10 = 16 as its value.
    EXPECT_FALSE(engine::Log::Contains("HIPPO/7/16"));
    EXPECT_EQ(client_->Requests("sys:resourcesUrls"), 0u) << "no server picture for a layered hippo";

    client_->Frames(1);
    card.Icon->TestStep = 12;
    client_->Frames(3);
    // A step of 12 reaches the thirteenth and last pair, and no second SetData was needed for it.
    EXPECT_TRUE(engine::Log::Contains("HIPPO/13/22 ")) << "a new TestStep draws again";
}

TEST_F(RosterTest, EveryPanelLoadsWithItsWidgetsBound) {
    UIRoot& root = client_->root();
    // Loaded by content path, which checks that the content itself binds each widget to its
    // handle.
    NFT_HipposList* roster = root.LoadUI<NFT_HipposList>("UI/NFT_HipposList");
    ASSERT_NE(roster, nullptr);
    EXPECT_TRUE(roster->CloseBtn && roster->AbilityListRoot && roster->AbilityListTemplate);
    EXPECT_FALSE(roster->AbilityListTemplate->gameObject().activeSelf()) << "the template stays out of the list";
    const NFT_HipposItem& row = *roster->AbilityListTemplate;
    EXPECT_TRUE(row.Hippo && row.UseBtn && row.DetailsBtn && row.Hippo->Icon);
    // A row's icon needs one image per avatar layer, unlike the details panel below, whose picture
    // has a single one.
    EXPECT_EQ(row.Hippo->Icon->Images.size(), NFT_HipposImage::kLayers);

    NFT_HipposDetails* d = root.LoadUI<NFT_HipposDetails>("UI/NFT_HipposDetails");
    ASSERT_NE(d, nullptr);
    EXPECT_TRUE(d->CloseBtn && d->Image && d->UseBtn && d->GainMoreBtn && d->AdvTag && d->LeftBtn && d->RightBtn);
    EXPECT_EQ(d->Image->Images.size(), 1u);
    // The details keep their widgets in lists, and the tests above read entry 0 of several, so
    // each list must hold exactly one.
    for (size_t size : {d->TokenTexts.size(), d->LevelTexts.size(), d->EfficiencyTexts.size(), d->HealthText.size(),
                        d->StaminaTexts.size(), d->StaminaBars.size(), d->HealthBars.size(), d->UpBtns.size(),
                        d->HealthBtns.size(), d->StaminaBtns.size()}) {
        EXPECT_EQ(size, 1u);
    }

    NFT_BuyStamina* stamina = root.LoadUI<NFT_BuyStamina>("UI/NFT_BuyStamina");
    ASSERT_NE(stamina, nullptr);
    EXPECT_TRUE(stamina->BuyBtn && stamina->CloseBtn);
    NFT_Renew* renew = root.LoadUI<NFT_Renew>("UI/NFT_Renew");
    ASSERT_NE(renew, nullptr);
    EXPECT_TRUE(renew->RenewBtn && renew->CloseBtn && renew->Hippo);
}

}  // namespace
