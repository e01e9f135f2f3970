/*
 * Follows the result screen from opening, through the earnings reply or its failure, to the skip
 * that ends it. The fixture logs a player in and fixes the hippo's earnings; a test then changes
 * the server's state through Ctl, calls Open and reads the screen by scene path. The completions
 * counter shows how often the continuation given to GameResult has run. A parameterized suite at
 * the end maps server states to the variant they switch on.
 */
#include <gtest/gtest.h>

#include <algorithm>
#include <functional>
#include <string>
#include <vector>

#include "HubServerTest.h"
#include "engine/ui/Button.h"
#include "hub/NFT_Result.h"
#include "server/NFTServer.h"
#include "server/api/Shop.h"

namespace {

constexpr const char* kPanel = "UIRoot/NFT_Result/Panel";

// The result screen opened the way the win screen opens it, on a logged-in player whose starter
// hippo (ordinary, in use) earns exactly 250 ZEP a level.
class ResultPanelTest : public HubServerTest {
protected:
    void SetUp() override {
        HubServerTest::SetUp();
        ASSERT_TRUE(LogIn());
        // Needs the login above, since the id belongs to the logged-in player's hippo.
        starter = StarterId();
        // Equal low and high bounds leave 250 as the only possible amount, so the tests can
        // compare exact numbers.
        ASSERT_TRUE(
            server_->Ctl("hippo", "edit", "--id", starter, "--efficiency-low", "250", "--efficiency-high", "250"));
    }

    // Goes through GameResult, so each call hands over a new continuation. The result is null when
    // no screen is found, which callers assert.
    NFT_Result* Open() {
        NFTServer::Instance()->GameResult([this] { ++completions; });
        return UIRoot::Instance()->FindUI<NFT_Result>();
    }
    // The index of the variant switched on, -1 for none; fails on more than one.
    int Variant() {
        int on = -1;
        // Runs through all variants instead of stopping at the first, so a second active one is
        // noticed. With 0 and 2 on, the check fails at 2 and 2 is returned.
        for (int i = 0; i < NFT_Result::kVariantCount; ++i) {
            if (!ActiveAt(std::string(kPanel) + "/Variants/ResultTypes" + std::to_string(i))) continue;
            EXPECT_EQ(on, -1) << "two variants on";
            on = i;
        }
        return on;
    }
    bool SkipShown() { return ActiveAt(std::string(kPanel) + "/SkipBtn"); }
    std::string Reward() { return TextAt(std::string(kPanel) + "/Earnings/RewardText"); }
    std::string Balance() { return TextAt(std::string(kPanel) + "/Balance/TopRewardText"); }
    // Compares whole request lines, method included, among those recorded since the last
    // ClearRequestLines.
    bool Sent(const std::string& request) {
        const auto& lines = client_->http().RequestLines();
        return std::any_of(lines.begin(), lines.end(), [&](const std::string& l) { return l == request; });
    }
    // Find's result is used unchecked, so the screen must still be open.
    void Skip() { Find(std::string(kPanel) + "/SkipBtn")->GetComponent<engine::Button>()->Click(); }

public:
    // devserver ctl with these words; false when it refused.
    template <class... Words>
    bool Ctl(const Words&... words) {
        return server_->Ctl(words...).has_value();
    }
    // Waits for the answer, so the purchase is finished when this returns. If no answer came, a
    // default-constructed result decides.
    bool BuyStaminaPotion() {
        Answer<ShopProductBuyResult> bought;
        NFT::API::Shop::Instance().Shop_ProductBuy("1001", bought.callback());
        return Wait(bought).value_or(ShopProductBuyResult{}).success;
    }

    // Public, like Ctl and BuyStaminaPotion, because the functions that prepare the variant cases
    // are not members and take a ResultPanelTest&.
    std::string starter;
    // Adds up over all openings within one test; Open does not reset it.
    int completions = 0;
};

TEST_F(ResultPanelTest, GrantedEarningsCountUpInOneSecondAndTheBalanceFollows) {
    NFT_Result* panel = Open();
    ASSERT_NE(panel, nullptr);
    EXPECT_EQ(Balance(), "0=$0");
    EXPECT_FALSE(SkipShown());
    ASSERT_TRUE(client_->RunUntil([&] { return SkipShown(); }));
    EXPECT_TRUE(Sent("POST game:earnedCalculation"));
    EXPECT_EQ(Variant(), NFT_Result::kEarned) << "no special hippo";

    // From the reply on, one value a frame, never falling, ending at the amount after a second.
    std::vector<int> shown{std::stoi(Reward())};
    // The count-up takes 60 frames, so 70 leave a margin in which the value must rest at its end.
    for (int frame = 0; frame < 70; ++frame) {
        client_->Frame();
        shown.push_back(std::stoi(Reward()));
    }
    // One frame's share of 250 is a little over 4; integer division gives 4, and the added 1
    // allows for rounding up, so the first value is at most 5.
    EXPECT_LE(shown.front(), 250 / 60 + 1);
    EXPECT_TRUE(std::is_sorted(shown.begin(), shown.end()));
    // A jump from 0 to 250 would also be sorted, so more than 50 samples must lie strictly in
    // between.
    EXPECT_GT(std::count_if(shown.begin(), shown.end(), [](int v) { return v > 0 && v < 250; }), 50);
    EXPECT_EQ(shown.back(), 250);
    ASSERT_TRUE(Settle());
    // 200 + 250 = 450, and at $0.0001 per ZEP that is $0.045.
    EXPECT_EQ(Balance(), "450=$0.045") << "the welcome 200 and this level's 250";
    // Reaching the final amount does not complete the screen; only the skip below does.
    EXPECT_EQ(completions, 0);

    Skip();
    EXPECT_EQ(completions, 1);
    EXPECT_EQ(UIRoot::Instance()->FindUI<NFT_Result>(), nullptr);
}

TEST_F(ResultPanelTest, SkippingDuringTheCountUpEndsTheScreenAndItsTimersAndCompletesOnce) {
    ASSERT_NE(Open(), nullptr);
    ASSERT_TRUE(client_->RunUntil([&] { return SkipShown(); }));
    // Twenty of the 60 frames bring the amount to about a third of 250, well away from both ends.
    Frames(20);
    const int partway = std::stoi(Reward());
    EXPECT_GT(partway, 0);
    EXPECT_LT(partway, 250);
    Skip();
    EXPECT_EQ(completions, 1);
    EXPECT_EQ(Find("UIRoot/NFT_Result"), nullptr) << "destroyed before the continuation ran";
    Frames(11 * 60);  // past both timers: neither fires into the gone screen
    ASSERT_TRUE(Settle());
    EXPECT_EQ(completions, 1);
}

// The earnings reply and the 10-second timer both offer the skip button; either way it stays.
TEST_F(ResultPanelTest, WithoutTheEarningsReplyTheSkipButtonComesAfterTenSecondsAndStays) {
    struct Case {
        const char* path;  // the request that fails
        bool reported;  // whether the level was reported to the server
    };
    // The hippo list is asked for first, so its failure keeps the report from being sent; in the
    // second case the report goes out and fails itself.
    for (const Case& c : {Case{"nfts:myHippos", false}, Case{"game:earnedCalculation", true}}) {
        SCOPED_TRACE(c.path);
        ASSERT_TRUE(Ctl("fault", "--path", c.path, "--kind", "http500"));
        // Drops the requests of the login and of the previous case, so that Sent speaks of this
        // opening alone.
        client_->http().ClearRequestLines();
        ASSERT_NE(Open(), nullptr);
        ASSERT_TRUE(Settle());
        EXPECT_EQ(Sent("POST game:earnedCalculation"), c.reported);
        EXPECT_EQ(Variant(), -1);
        EXPECT_EQ(Reward(), "0") << "untouched";
        Frames(9 * 60);
        EXPECT_FALSE(SkipShown());
        // 540 frames and these 62 make 602, two past the 600 frames of ten seconds.
        Frames(62);
        EXPECT_TRUE(SkipShown());
        Frames(11 * 60);
        EXPECT_TRUE(SkipShown());
        Skip();
        // A fault left in place would make the hippo list fail in the second case too, and the
        // report would never go out.
        ASSERT_TRUE(Ctl("clear-faults"));
    }
    EXPECT_EQ(completions, 2);
}

TEST_F(ResultPanelTest, TheBackKeyWaitsForTheSkipButtonAndNeverReachesThePanelsBelow) {
    NFT_Result* panel = Open();
    ASSERT_NE(panel, nullptr);
    EXPECT_TRUE(panel->HandleBack()) << "taken, so the win screen below does not get it";
    EXPECT_NE(Find("UIRoot/NFT_Result"), nullptr);
    ASSERT_TRUE(client_->RunUntil([&] { return SkipShown(); }));
    // Once the button is shown, the key does what a skip does: the screen goes and the
    // continuation runs.
    EXPECT_TRUE(panel->HandleBack());
    EXPECT_EQ(completions, 1);
    EXPECT_EQ(Find("UIRoot/NFT_Result"), nullptr);
}

TEST_F(ResultPanelTest, AResultScreenShownAgainReportsTheLevelOnce) {
    ASSERT_NE(Open(), nullptr);
    ASSERT_TRUE(Settle());
    ASSERT_NE(Open(), nullptr) << "found again, with a new continuation";
    ASSERT_TRUE(Settle());
    const auto& lines = client_->http().RequestLines();
    EXPECT_EQ(std::count(lines.begin(), lines.end(), "POST game:earnedCalculation"), 1);
    // The second opening fetches the hippos again, yet the report above stays at one.
    EXPECT_EQ(std::count(lines.begin(), lines.end(), "GET nfts:myHippos"), 2);
}

TEST_F(ResultPanelTest, WithoutLoginTheScreenShowsNoBalanceAndOffersSkipAfterTenSeconds) {
    // Undoes the login made by SetUp before the screen opens.
    NFTServer::Instance()->SetLoginData(std::nullopt);
    ASSERT_NE(Open(), nullptr);
    ASSERT_TRUE(Settle());
    EXPECT_EQ(Balance(), "0=$0");
    EXPECT_EQ(Variant(), -1);
    EXPECT_FALSE(SkipShown());
    Frames(10 * 60 + 2);
    EXPECT_TRUE(SkipShown());
    Skip();
    EXPECT_EQ(completions, 1);
}

// A server state before the screen opens, and the variant it shows (-1: none).
struct VariantCase {
    const char* name;
    std::function<bool(ResultPanelTest&)> prepare;
    int variant;
};

// Each VariantCase runs as a test of its own, with SetUp before it, so prepared states do not mix.
class ResultVariantTest : public ResultPanelTest, public ::testing::WithParamInterface<VariantCase> {};

TEST_P(ResultVariantTest, TheServerStateShowsItsVariantWithTheSkipButton) {
    // Preparation has to precede Open, because the variant follows from what the server answers to
    // the opening screen.
    ASSERT_TRUE(GetParam().prepare(*this)) << GetParam().name;
    ASSERT_NE(Open(), nullptr);
    ASSERT_TRUE(Settle());
    EXPECT_EQ(Variant(), GetParam().variant) << GetParam().name;
    EXPECT_TRUE(SkipShown()) << "the earnings reply offers the skip button";
}

bool NoStamina(ResultPanelTest& t) { return t.Ctl("hippo", "edit", "--id", t.starter, "--stamina", "0"); }
bool NoHealth(ResultPanelTest& t) { return t.Ctl("hippo", "edit", "--id", t.starter, "--health", "0"); }
// Granted without --use: the starter stays in use, and owning a special hippo is enough to change
// the variant.
bool SpecialHippo(ResultPanelTest& t) { return t.Ctl("hippo", "grant", "--type", "1"); }

// The calls in a preparation are joined with &&, so a refused step fails the case. For the cooling
// potion the purchase comes before NoStamina, so the stamina is 0 when the screen opens whatever
// the purchase did to it.
INSTANTIATE_TEST_SUITE_P(
    Replies, ResultVariantTest,
    ::testing::Values(
        VariantCase{"earned with a special hippo", SpecialHippo, NFT_Result::kEarnedSpecial},
        VariantCase{"a hippo of type 2 is not special here",
                    [](ResultPanelTest& t) { return t.Ctl("hippo", "grant", "--type", "2"); }, NFT_Result::kEarned},
        VariantCase{"no stamina, potion ready", NoStamina, NFT_Result::kStaminaPotionReady},
        VariantCase{"no stamina, potion cooling down",
                    [](ResultPanelTest& t) { return t.BuyStaminaPotion() && NoStamina(t); },
                    NFT_Result::kStaminaPotionCooling},
        VariantCase{"no stamina, product list failed",
                    [](ResultPanelTest& t) {
                        // With the product list failing, the potion is not offered as ready and
                        // the cooling variant is expected.
                        return NoStamina(t) && t.Ctl("fault", "--path", "product:list", "--kind", "http500");
                    },
                    NFT_Result::kStaminaPotionCooling},
        VariantCase{"no health, special hippo", [](ResultPanelTest& t) { return NoHealth(t) && SpecialHippo(t); },
                    NFT_Result::kHealthOutSpecial},
        VariantCase{"no health", NoHealth, NFT_Result::kHealthOut},
        VariantCase{"another refusal: no hippo in use",
                    [](ResultPanelTest& t) { return t.Ctl("hippo", "remove", "--id", t.starter); }, -1}));

}  // namespace
