/*
 * Runs the gift panel of a new player against the devserver and checks its hippo card, its claim
 * button and its place above other panels. SetUp creates the player, Grant() changes the player's
 * hippos on the server through its control command, and Open() shows the panel and waits until the
 * client has settled. Server state has to be prepared before Open(), because the card is read as
 * soon as that returns. The claim test also counts the client's requests, to prove that two
 * presses make a single offer.
 */
#include <gtest/gtest.h>

#include <string>

#include <fmt/format.h>

#include "engine/core/Log.h"
#include "hub/SignInServerTest.h"
#include "hub/NFT_Gift.h"
#include "hub/NFT_SignIn.h"
#include "nlohmann/json.hpp"

namespace {

// The welcome gift after a new wallet, against the devserver: its starter hippo "Puddles" is in use.
class GiftTest : public SignInServerTest {
protected:
    // The base setup has to run first, as NewPlayer() needs what it starts.
    void SetUp() override {
        SignInServerTest::SetUp();
        NewPlayer();
    }

    // The result may be null, so callers assert on it before use.
    NFT_Gift* Open() {
        NFT_Gift* gift = client_->root().OpenUI<NFT_Gift>();
        EXPECT_TRUE(client_->Settle());
        return gift;
    }
    // `ctl hippo grant ...`: the new hippo's record.
    template <class... Args>
    nlohmann::json Grant(const Args&... args) {
        const std::optional<std::string> printed = server_->Ctl("hippo", "grant", args...);
        EXPECT_TRUE(printed);
        return printed ? nlohmann::json::parse(*printed) : nlohmann::json{};
    }
    static std::string Text(const engine::Handle<engine::Text>& label) { return label ? label->text : "<none>"; }
};

TEST_F(GiftTest, TheCardShowsTheHippoInUseAmongThePlayersHippos) {
    struct Case {
        const char* name;
        bool special;
    };
    for (const Case& c : {Case{"ordinary", false}, Case{"special", true}}) {
        SCOPED_TRACE(c.name);
        // A hippo that is not in use comes first, the one in use after it.
        Grant("--efficiency-low", "1", "--efficiency-high", "2");
        const nlohmann::json used = c.special
                                        ? Grant("--use", "--type", "3", "--efficiency-low", "7", "--efficiency-high",
                                                "21", "--health", "45", "--stamina-max", "12")
                                        : Grant("--use", "--efficiency-low", "7", "--efficiency-high", "21", "--health",
                                                "45", "--stamina-max", "12");
        NFT_Gift* gift = Open();
        ASSERT_NE(gift, nullptr);
        NFT_HipposCard& card = *gift->Hippos;
        EXPECT_EQ(Text(card.TokenText), fmt::format("#{}", used.value("id", 0LL)));
        EXPECT_EQ(Text(card.EfficiencyText), "7~21");
        EXPECT_EQ(Text(card.HealthText), "45");
        EXPECT_EQ(Text(card.StaminaText), "12");
        EXPECT_EQ(card.AdvTag->gameObject().activeSelf(), c.special);
        ASSERT_TRUE(card.Icon->gameObject().activeSelf());
        const engine::Image* picture = card.Icon->Images.at(0).get();
        EXPECT_TRUE(picture->gameObject().activeSelf() && picture->sprite) << "the server's picture of the hippo";
        // The panel is removed so that the second case opens its own and does not read the card of
        // the first.
        gift->scene().DestroyImmediate(&gift->gameObject());
    }
}

TEST_F(GiftTest, ClaimOffersTheSignInOnceAndClosesTheGiftWhateverTheAnswer) {
    struct Case {
        const char* name;
        bool signInDue;
    };
    // The order of the cases matters: once today's sign-in is claimed for the second case, it can
    // no longer be due for this player.
    for (const Case& c : {Case{"sign-in due", true}, Case{"signed in today", false}}) {
        SCOPED_TRACE(c.name);
        if (!c.signInDue) {
            ASSERT_TRUE(ClaimThroughServer());
        }
        // Counted before the panel opens, so opening the gift must not ask for the list either.
        // With the sign-in due the total rises by 2, one for the offer and one for the opened
        // panel; otherwise it rises by 1.
        const size_t lists = client_->Requests("GET tasks:list");
        NFT_Gift* gift = Open();
        ASSERT_NE(gift, nullptr);
        EXPECT_EQ(gift->Hippos->Icon->gameObject().activeSelf(), true);
        gift->CLAIMBtn->Click();
        gift->CLAIMBtn->Click();
        ASSERT_TRUE(client_->Settle());
        EXPECT_EQ(client_->Panel<NFT_Gift>(), nullptr) << "closed";
        EXPECT_EQ(client_->Panel<NFT_SignIn>() != nullptr, c.signInDue);
        const size_t panelLists = c.signInDue ? 1 : 0;  // the opened sign-in asks again
        EXPECT_EQ(client_->Requests("GET tasks:list"), lists + 1 + panelLists) << "one offer for two presses";
        // A sign-in panel left open would make the next case find one where none is expected.
        if (NFT_SignIn* signIn = client_->Panel<NFT_SignIn>()) signIn->scene().DestroyImmediate(&signIn->gameObject());
    }
    EXPECT_EQ(client_->Requests("POST tasks:do"), 1u) << "only the claim made here; the gift itself claims nothing";
}

TEST_F(GiftTest, TheGiftStaysAboveThePanelsOpenedAfterIt) {
    NFT_Gift* gift = Open();
    ASSERT_NE(gift, nullptr);
    client_->root().OpenUI<NFT_SignIn>();
    // The order is checked after a frame has run, not right after the second panel opens.
    client_->Frames(1);
    const engine::Object& object = gift->gameObject();
    EXPECT_EQ(object.siblingIndex() + 1, object.parent()->childCount());
}

TEST_F(GiftTest, TheHippoCardStartsWithItsPictureHidden) {
    // Loaded without settling, so the picture is looked at before the client has been given time
    // to fill the card.
    NFT_Gift* gift = client_->root().LoadUI<NFT_Gift>("UI/NFT_Gift");
    ASSERT_NE(gift, nullptr);
    EXPECT_FALSE(gift->Hippos->Icon->gameObject().activeSelf());
}

}  // namespace
