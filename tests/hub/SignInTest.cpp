/*
 * Plays the sign-in through a real devserver and a logged-in new player, from the offer to the
 * claim and the closing of the panel. Two clocks take part: the server's decides whether a claim
 * is granted, the device's decides whether the panel offers one. Tests set device().fixed relative
 * to the latest claim's server time, or advance the server clock, to bring the two into step or
 * apart. Requests and drawing finish asynchronously, so Settle has to run between an action and
 * the checks on its result.
 */
#include <gtest/gtest.h>

#include <array>
#include <string>

#include "engine/core/Log.h"
#include "engine/ui/Text.h"
#include "hub/SignInServerTest.h"
#include "hub/HubStartup.h"
#include "hub/NFT_BuyTips.h"
#include "hub/NFT_SignIn.h"
#include "server/NFTServer.h"
#include "server/ServerHooks.h"

namespace {

// The sign-in against the devserver: "CheckIn7Days" with days rewarding 10, 20, 30, 40, 50, 60, 100 ZEP,
// each claim refused within 24 hours of the last by the server's clock.
class SignInTest : public SignInServerTest {
protected:
    // The base creates the server and the client first; NewPlayer sends its requests through them.
    void SetUp() override {
        SignInServerTest::SetUp();
        NewPlayer();
    }

    std::optional<bool> TryShow() {
        std::optional<bool> answer;
        NFT_SignIn::TryShow([&](bool opened) { answer = opened; });
        EXPECT_TRUE(client_->RunUntil([&] { return answer.has_value(); })) << "TryShow never answered";
        return answer;
    }
    // The panel as the hub's sign-in button opens it, once its records are drawn.
    NFT_SignIn* Open() {
        // Goes past TryShow, so the panel opens even when no claim is due.
        NFT_SignIn* panel = client_->root().OpenUI<NFT_SignIn>();
        EXPECT_TRUE(client_->Settle());
        return panel;
    }
    NFT_SignIn* panel() { return client_->Panel<NFT_SignIn>(); }
    // Each pass asks for the panel again, so the loop ends only because DestroyImmediate removes
    // the open one at once.
    void CloseAll() {
        while (NFT_SignIn* open = panel()) open->scene().DestroyImmediate(&open->gameObject());
    }

    // Needs an open panel. The day is a zero-based index, and at() throws when it is out of range.
    engine::Object& Day(int day) { return panel()->SignInBtns.at(static_cast<size_t>(day))->gameObject(); }
    // Reads the group's own flag, whatever its parents' state.
    bool State(int day, int state) { return Day(day).Find("State/" + std::to_string(state))->activeSelf(); }
    // Which of the three state groups show on a day, as "0", "1", "2" in order, or "-" for none.
    std::string States(int day) {
        // Two groups showing at once would give "02" or the like, so comparing with a single digit
        // also proves that the other groups are off. In the tests below "0" is a day just claimed,
        // "1" one claimed earlier, "2" the day on offer, and "-" a day not yet due.
        std::string shown;
        for (int state = 0; state < 3; ++state) {
            if (State(day, state)) shown += std::to_string(state);
        }
        return shown.empty() ? "-" : shown;
    }
    void Press(int day) { panel()->SignInBtns.at(static_cast<size_t>(day))->Click(); }
};

TEST_F(SignInTest, APlayerWithNoRecordsIsOfferedDayOneWithEveryReward) {
    ASSERT_EQ(TryShow(), true);
    ASSERT_NE(panel(), nullptr) << "TryShow opened the panel";
    ASSERT_TRUE(client_->Settle());
    const std::array<const char*, 7> rewards = {"10", "20", "30", "40", "50", "60", "100"};
    for (int day = 0; day < 7; ++day) {
        SCOPED_TRACE(day);
        EXPECT_TRUE(Day(day).activeSelf());
        EXPECT_EQ(Day(day).Find("RewardText")->GetComponent<engine::Text>()->text, rewards[static_cast<size_t>(day)]);
        EXPECT_EQ(States(day), day == 0 ? "2" : "-") << "day 1 current and claimable, the rest open";
    }
    EXPECT_TRUE(engine::Log::Contains("time : ")) << "the hours since the last claim are logged";
}

TEST_F(SignInTest, TryShowOpensExactlyWhenTwentyFourHoursHavePassedSinceTheLatestClaim) {
    ASSERT_TRUE(ClaimThroughServer());
    // The record carries the server's time, so the cases are measured from it and not from the
    // device's clock.
    const int64_t claimed = LatestClaim();
    struct Case {
        int64_t after;
        bool opens;
    };
    // The limit is inclusive: 86,399,999 ms after the claim is refused and 86,400,000 ms is
    // accepted. The negative case is a device clock two hours behind the claim, which must not
    // count as time passed.
    for (const Case& c :
         {Case{24 * kHour - 1, false}, Case{24 * kHour, true}, Case{30 * kHour, true}, Case{-2 * kHour, false}}) {
        SCOPED_TRACE(c.after);
        client_->device().fixed = claimed + c.after;
        EXPECT_EQ(TryShow(), c.opens);
        EXPECT_EQ(panel() != nullptr, c.opens);
        // Without this a panel opened by one case would still be found by the next, which may
        // expect none.
        CloseAll();
    }
    EXPECT_TRUE(engine::Log::Contains("time : 24")) << "at the mark itself";
}

TEST_F(SignInTest, TryShowAnswersFalseForEveryFailure) {
    struct Case {
        const char* name;
        const char* path;  // the faulty path; none: no login
        const char* kind;
    };
    for (const Case& c :
         {Case{"logged out", nullptr, nullptr}, Case{"list fails", "tasks:list", "http500"},
          Case{"list unreadable", "tasks:list", "nonjson"}, Case{"list cut", "tasks:list", "drop"},
          Case{"records fail", "tasks:records", "http500"}, Case{"records mistyped", "tasks:records", "wrongtype"},
          Case{"records empty", "tasks:records", "empty"}}) {
        SCOPED_TRACE(c.name);
        // Kept because the first case logs the player out; each round puts it back so that the
        // following cases fail through their fault alone.
        std::optional<EmailLoginData> login = NFTServer::Instance()->LoginData();
        if (c.path) {
            ASSERT_TRUE(server_->Ctl("fault", "--path", c.path, "--kind", c.kind));
        } else {
            NFTServer::Instance()->SetLoginData(std::nullopt);
        }
        EXPECT_EQ(TryShow(), false);
        EXPECT_EQ(panel(), nullptr);
        ASSERT_TRUE(server_->Ctl("clear-faults"));
        NFTServer::Instance()->SetLoginData(login);
    }
    // The same player gets an offer once nothing is broken, so the answers above came from the
    // failures and not from a claim that was not due.
    EXPECT_EQ(TryShow(), true) << "and with the faults gone it opens";
}

TEST_F(SignInTest, WithoutThePanelResourceTryShowAnswersFalse) {
    TempFolder empty;
    // Points the resources at an empty folder, so the panel cannot be loaded although this new
    // player would otherwise be offered day 1.
    engine::Resources::Install(client_->engine(), empty.path());
    EXPECT_EQ(TryShow(), false);
}

TEST_F(SignInTest, ClaimingMarksTheDayJustClaimedAndTheNextDayWaitsItsTurn) {
    ASSERT_EQ(TryShow(), true);
    ASSERT_TRUE(client_->Settle());
    Press(0);
    ASSERT_TRUE(client_->Settle());
    // Counts what the client sent, while the next line counts what the server recorded; a refused
    // claim would raise only the first.
    EXPECT_EQ(client_->Requests("POST tasks:do"), 1u);
    EXPECT_EQ(ClaimCount(), 1u);
    EXPECT_EQ(States(0), "0") << "just claimed";
    EXPECT_EQ(States(1), "-") << "current, but not for 24 hours";
    Press(1);
    ASSERT_TRUE(client_->Settle());
    EXPECT_EQ(client_->Requests("POST tasks:do"), 1u) << "a day that is not due does nothing";
}

TEST_F(SignInTest, WithinTheWindowThePanelShowsTheNextDayWithoutItsClaim) {
    ASSERT_TRUE(ClaimThroughServer());
    // One minute short of 24 hours.
    client_->device().fixed = LatestClaim() + 24 * kHour - 60 * 1000;
    EXPECT_EQ(TryShow(), false);
    ASSERT_NE(Open(), nullptr) << "the hub's sign-in button opens it all the same";
    EXPECT_EQ(States(0), "1");
    EXPECT_EQ(States(1), "-");
    // Taken after the setup claim, so only requests caused by the two presses could raise it: day
    // 2 is not due and day 1 is already claimed.
    const size_t claims = client_->Requests("POST tasks:do");
    Press(1);
    Press(0);
    ASSERT_TRUE(client_->Settle());
    EXPECT_EQ(client_->Requests("POST tasks:do"), claims);
}

TEST_F(SignInTest, AClaimTheServerRefusesChangesNothing) {
    ASSERT_TRUE(ClaimThroughServer());
    // The device clock runs a day ahead of the server's: the panel offers day 2, the server says no (SD091).
    client_->device().fixed = LatestClaim() + 25 * kHour;
    ASSERT_NE(Open(), nullptr);
    ASSERT_EQ(States(1), "2");
    const size_t claims = client_->Requests("POST tasks:do");
    Press(1);
    ASSERT_TRUE(client_->Settle());
    // The press does reach the server, unlike one on a day that is not due; the refusal shows in
    // the record count staying at 1.
    EXPECT_EQ(client_->Requests("POST tasks:do"), claims + 1);
    EXPECT_EQ(ClaimCount(), 1u);
    EXPECT_EQ(States(0), "1");
    EXPECT_EQ(States(1), "2") << "still offered: nothing changed";
}

TEST_F(SignInTest, WithAllSevenClaimedNoDayIsCurrentAndTheOfferStillComesAfter24Hours) {
    for (int day = 0; day < 7; ++day) {
        // The server refuses a second claim within 24 hours, so its clock has to move on before
        // each claim but the first.
        if (day > 0) AdvanceServerClock("+25h");
        ASSERT_TRUE(ClaimThroughServer()) << day;
    }
    client_->device().fixed = LatestClaim() + 24 * kHour;
    // The offer depends only on the age of the latest claim, not on whether a day is left to
    // claim.
    ASSERT_EQ(TryShow(), true);
    ASSERT_TRUE(client_->Settle());
    const size_t claims = client_->Requests("POST tasks:do");
    for (int day = 0; day < 7; ++day) {
        EXPECT_EQ(States(day), "1") << day;
        Press(day);
    }
    ASSERT_TRUE(client_->Settle());
    EXPECT_EQ(client_->Requests("POST tasks:do"), claims) << "no day to claim";
}

TEST_F(SignInTest, ClosingIsAClaimAttemptEvenBeforeTheRecordsCameAndShowsTheCommunityNotice) {
    struct Case {
        const char* how;
        bool back;
    };
    for (const Case& c : {Case{"close button", false}, Case{"back key", true}}) {
        SCOPED_TRACE(c.how);
        // The first round's close has already claimed a day, so the second needs the server's 24
        // hours to have passed for its own claim to be granted.
        if (c.back) AdvanceServerClock("+25h");
        const size_t claims = ClaimCount();
        const size_t lists = client_->Requests("GET tasks:list");
        NFT_SignIn* open = client_->root().OpenUI<NFT_SignIn>();
        ASSERT_NE(open, nullptr);
        // No Settle before this point: the panel is closed while its own requests are still under
        // way.
        if (c.back) {
            EXPECT_TRUE(open->HandleBack());
        } else {
            open->CloseBtn->Click();
        }
        ASSERT_TRUE(client_->Settle());
        EXPECT_EQ(panel(), nullptr);
        EXPECT_NE(client_->Panel<NFT_BuyTips>(), nullptr);
        EXPECT_EQ(client_->Requests("GET tasks:list"), lists + 2) << "the panel's own and the close's";
        EXPECT_EQ(ClaimCount(), claims + 1) << "the server granted the attempt";
    }
    EXPECT_EQ(client_->Requests("POST tasks:do"), 2u);
}

TEST_F(SignInTest, TheHubRegistersTryShowAsTheServerLayersSignInOffer) {
    InstallHubHooks();
    ServerHooks* hooks = ServerHooks::Current();
    ASSERT_TRUE(hooks && hooks->trySignIn);
    std::optional<bool> answer;
    // Called through the hook rather than through NFT_SignIn, so this also proves that the hook
    // leads to the panel.
    hooks->trySignIn([&](bool opened) { answer = opened; });
    ASSERT_TRUE(client_->RunUntil([&] { return answer.has_value(); }));
    EXPECT_EQ(answer, true);
    EXPECT_NE(panel(), nullptr);
}

}  // namespace
