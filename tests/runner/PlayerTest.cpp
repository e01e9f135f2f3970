/*
 * Plays whole runs of the player through simulated frames: steering by finger, passing gates,
 * losing, and the way from the end line through the glide and the score run to the win screen. A
 * test sets the saved start money first, then calls Run, which loads the level and starts it, and
 * only then changes the wall or places the player. From there the game state moves on by itself,
 * from Runing to Lose, or through WaitWin and Win to None, and the tests wait for these changes.
 */
#include <cmath>

#include "RunnerFixture.h"
#include "engine/scene3d/Camera.h"
#include "engine/scene3d/MeshRenderer.h"
#include "runner/GamingUI.h"
#include "runner/LoseUI.h"
#include "runner/Money.h"
#include "runner/Wall.h"
#include "runner/WinUI.h"

namespace {

using State = Game::State;

// Level 2: the player at z -20, one wall at z -5 (Plus 5 left, Plus 7 right), the end line at 10 and
// the end area at 19.2 with its markers every 2 units beyond it.
struct PlayerTest : RunnerFixture {
    // These three point into the level loaded last and are renewed by each Run, so a pointer taken
    // before another Run must not be used after it.
    Game* game = nullptr;
    Player* hippo = nullptr;
    Wall* wall = nullptr;

    // May be called several times in one test to get a fresh level, wall and amount of money.
    // Saved start money has to be set beforehand, because the player takes it over from the save.
    // A failed assertion in here leaves only this helper, not the calling test.
    void Run(int level = 2) {
        game = Level(level);
        ASSERT_NE(game, nullptr);
        hippo = player();
        ASSERT_NE(hippo, nullptr);
        wall = Find("Level_" + std::to_string(level) + "/Wall1")->GetComponent<Wall>();
        game->StartGame();
    }
    // The finger on the in-game screen's touch surface; each event takes a frame.
    void Press(float x) { Pointer(engine::PointerEvent::Type::Press, x); }
    void MoveTo(float x) { Pointer(engine::PointerEvent::Type::Move, x); }
    void Release(float x) { Pointer(engine::PointerEvent::Type::Release, x); }
    // Only x varies, since steering depends on the horizontal offset from the press. The frame
    // makes the game handle this event before the next is pushed.
    void Pointer(engine::PointerEvent::Type type, float x) {
        input->Push({type, {x, 1000.0f}, 0});
        Frames(1);
    }
    glm::vec3 Position() const { return hippo->transform().position(); }
    void PlaceAt(glm::vec3 p) { hippo->transform().SetPosition(p); }
    float TurnDegrees() const {
        const glm::vec3 f = hippo->transform().forward();
        // Measured from the z axis, the direction of the road: 0 is straight ahead and positive is
        // towards positive x, to the right.
        return glm::degrees(std::atan2(f.x, f.z));
    }
    // Runs until the state leaves `state`, at most `limit` seconds.
    void RunWhile(State state, double limit = 30) {
        // Reaching the limit is not reported, so callers check the state afterwards.
        for (int i = 0; i < static_cast<int>(limit / kFrame) && game->GameState() == state; ++i) Frames(1);
    }
};

TEST_F(PlayerTest, TheFingerOffsetTurnsTheHippoUpTo45DegreesAndItStraightensByATenthPerFrame) {
    Run();
    Press(540);
    EXPECT_NEAR(TurnDegrees(), 0.0f, 1e-3f);
    // The turn follows the offset from the press at 540: 180 pixels give 45 degrees, so 450
    // further down, 90 pixels to the left, gives -22.5.
    MoveTo(720);  // a sixth of the screen width to the right
    Frames(1);
    EXPECT_NEAR(TurnDegrees(), 45.0f, 1e-3f);
    MoveTo(1000);
    Frames(1);
    EXPECT_NEAR(TurnDegrees(), 45.0f, 1e-3f) << "further does not turn further";
    MoveTo(450);
    Frames(2);
    EXPECT_NEAR(TurnDegrees(), -22.5f, 1e-3f);
    Release(450);
    const float released = TurnDegrees();
    EXPECT_NEAR(released, -22.5f * 0.9f, 1e-2f) << "eased in the frame of the release";
    Frames(1);
    EXPECT_NEAR(TurnDegrees(), released * 0.9f, 1e-2f);
    Frames(1);
    EXPECT_NEAR(TurnDegrees(), released * 0.81f, 1e-2f);
    // With the frames before, this makes 83 steps of 0.9, which leaves about 0.004 of the 22.5
    // degrees.
    Frames(80);
    EXPECT_NEAR(TurnDegrees(), 0.0f, 0.01f);
}

TEST_F(PlayerTest, ItRunsAlongItsFacingAndSlidesAlongTheRoadEdge) {
    Run();
    PlaceAt({5.0f, 0.0f, -19.0f});
    Press(540);
    MoveTo(720);
    Frames(1);
    ASSERT_NEAR(TurnDegrees(), 45.0f, 1e-3f);
    const glm::vec3 before = Position();
    Frames(1);
    // The speed is 5 units per second. At 45 degrees each axis gets the square root of one half of
    // the step.
    const float step = 5.0f * static_cast<float>(kFrame);
    EXPECT_NEAR(Position().x - before.x, step * std::sqrt(0.5f), 1e-4f);
    EXPECT_NEAR(Position().z - before.z, step * std::sqrt(0.5f), 1e-4f);
    Frames(30);
    EXPECT_FLOAT_EQ(Position().x, 5.93f);
    // 31 steps: the single frame measured above and these thirty. Only x is held at the edge of
    // 5.93; z advances as if the road were wider.
    EXPECT_NEAR(Position().z - before.z, 31 * step * std::sqrt(0.5f), 1e-3f) << "still moving forward at the edge";
    EXPECT_FLOAT_EQ(Position().y, 0.0f);
}

TEST_F(PlayerTest, WallsApplyTheGateOnThePlayersSideWithTheRightGateFromZero) {
    struct Case {
        float x;
        Wall::WallOpt op;
        int value;
        int money;
    };
    // The player starts with money 1. At x -0.01 the left gate gives 1 + 5 = 6, and at exactly 0
    // the right one gives 1 + 7 = 8.
    const Case cases[] = {
        {-0.01f, Wall::WallOpt::Plus, 7, 6},  // the left gate is Plus 5
        {0.0f, Wall::WallOpt::Plus, 7, 8},
        {3.0f, Wall::WallOpt::Multiply, 3, 3},
        {0.0f, Wall::WallOpt::Divide, 2, 1},  // ceiling of 1 / 2
    };
    for (const Case& c : cases) {
        // Every case needs a new level, because a passed wall no longer reacts and the money has
        // changed.
        Run();
        wall->rightOpt = c.op;
        wall->rightValue = c.value;
        PlaceAt({c.x, 0.0f, -7.0f});
        // Half a second covers 2.5 units, from z -7 to -4.5, just past the wall at -5.
        Seconds(0.5);
        EXPECT_EQ(hippo->Price(), c.money) << c.x;
        EXPECT_EQ(game->GameState(), State::Runing);
        // Five more units end near z 0.5, still short of the end line, so the state cannot change
        // meanwhile.
        Seconds(1);
        EXPECT_EQ(hippo->Price(), c.money) << "a wall is passed once";
    }
}

TEST_F(PlayerTest, PassingAGateCountsTheLabelOverAFifthOfASecondAndBounces) {
    User::Instance()->Data().startMoney = 10;
    Run();
    wall->rightOpt = Wall::WallOpt::Multiply;
    wall->rightValue = 100;
    // Close enough to touch the wall within two frames, so the label is caught while it is still
    // counting.
    PlaceAt({1.0f, 0.0f, -5.6f});
    const size_t vibrated = vibrations().size();
    Frames(2);
    // The money jumps to 10 * 100 = 1000 at once, and the model with it; only the label takes its
    // time.
    ASSERT_EQ(hippo->Price(), 1000);
    EXPECT_EQ(vibrations().size(), vibrated + 1);
    EXPECT_EQ(vibrations().back(), 100);
    // Drops the leading dollar sign before converting.
    const int shown = std::stoi(hippo->label()->text.substr(1));
    EXPECT_GT(shown, 10);
    EXPECT_LT(shown, 1000);
    EXPECT_EQ(hippo->curModel(), 4);
    EXPECT_TRUE(Find("Level_2/Player/fx_CloudGreen")->activeSelf()) << "the grown effect";
    Seconds(0.3);
    EXPECT_EQ(hippo->label()->text, "$1000");
    Seconds(1);
    EXPECT_FALSE(Find("Level_2/Player/fx_CloudGreen")->activeSelf()) << "for a second";
}

TEST_F(PlayerTest, AMinusGateThatTakesTheMoneyToZeroLosesTheLevel) {
    Run();
    wall->rightOpt = Wall::WallOpt::Minus;
    wall->rightValue = 1;
    PlaceAt({0.0f, 0.0f, -7.0f});
    Seconds(0.5);
    EXPECT_EQ(hippo->Price(), 0);
    EXPECT_EQ(game->GameState(), State::Lose);
    EXPECT_NE(root().FindUI<LoseUI>(), nullptr);
    const glm::vec3 stopped = Position();
    Seconds(0.5);
    EXPECT_EQ(Position(), stopped) << "a lost level stands still";
    // The label still reaches its final value, although the player no longer moves.
    EXPECT_EQ(hippo->label()->text, "$0");
}

TEST_F(PlayerTest, ShrinkingBelowLimit4LeavesACopyOfTheGoldEffectForASecond) {
    User::Instance()->Data().startMoney = 150;
    Run();
    wall->rightOpt = Wall::WallOpt::Divide;
    wall->rightValue = 2;
    PlaceAt({0.0f, 0.0f, -5.6f});
    Frames(2);
    // 150 / 2 = 75 falls from model 2 to model 1, which counts as shrinking.
    ASSERT_EQ(hippo->Price(), 75);
    // The copy hangs below the level and not below the player, so it stays where the shrinking
    // happened while the player runs on.
    engine::Object* copy = Find("Level_2/fx_gold");
    ASSERT_NE(copy, nullptr);
    EXPECT_TRUE(copy->activeInHierarchy());
    EXPECT_NEAR(copy->transform().position().z, Position().z, 0.2f);
    Seconds(1.1);
    EXPECT_EQ(Find("Level_2/fx_gold"), nullptr);
}

TEST_F(PlayerTest, TheEndLineLeadsThroughTheGlideAndTheScoreRunToTheWinScreen) {
    // 1200 / 30000 * 300 = 12, rounded down to the marker 10.
    User::Instance()->Data().startMoney = 1200;  // target marker "10", coin money
    Run();
    PlaceAt({0.0f, 0.0f, 8.0f});
    Press(540);
    // 60 pixels turn the player by 15 degrees, so it meets the end line at an angle and has to be
    // straightened.
    MoveTo(600);
    Frames(1);
    ASSERT_GT(TurnDegrees(), 10.0f);
    RunWhile(State::Runing, 2);
    ASSERT_EQ(game->GameState(), State::WaitWin);
    EXPECT_NEAR(TurnDegrees(), 0.0f, 1e-3f) << "facing straight along the road";
    EXPECT_EQ(root().FindUI<GamingUI>(), nullptr);
    EXPECT_FALSE(hippo->label()->gameObject().activeSelf());
    // -1 means no tail, as this is coin money.
    EXPECT_EQ(hippo->winTail(), -1);
    const float endArea = Find("Level_2/End")->transform().position().z;
    // The score run starts 2 units before the end area and ends at the marker's z, at 10 units per
    // second.
    EXPECT_NEAR(hippo->endPos().z, endArea - 2.0f, 1e-4f);
    EXPECT_FLOAT_EQ(hippo->scoreEndPos().z, Find("Level_2/End/10")->transform().position().z);
    EXPECT_NEAR(hippo->scoreTotalTime(), (hippo->scoreEndPos().z - hippo->endPos().z) / 10.0f, 1e-5f);

    RunWhile(State::WaitWin, 2);
    ASSERT_EQ(game->GameState(), State::Win);
    EXPECT_EQ(Position(), hippo->endPos()) << "placed at the start of the score run";
    EXPECT_NEAR(hippo->camera->transform().eulerAngles().x, 75.0f, 1e-3f);

    // Counted from here, so that earlier vibrations do not add to the pulses of the score run, one
    // every quarter of a second. The comparison allows a difference of one.
    const size_t vibratedBefore = vibrations().size();
    RunWhile(State::Win, 5);
    EXPECT_EQ(game->GameState(), State::None);
    const auto pulses = static_cast<size_t>(std::floor(hippo->scoreTotalTime() / 0.25f));
    EXPECT_NEAR(static_cast<double>(vibrations().size() - vibratedBefore), static_cast<double>(pulses), 1.0);
    EXPECT_NEAR(Position().z, hippo->scoreEndPos().z, 0.2f);
    EXPECT_TRUE(Find("Level_2/Player/EndEffect")->activeSelf());
    // 1200 lies between 1000 and 1999, the range of the piece Money4.
    EXPECT_NE(Find("Level_2/Money4"), nullptr) << "coin pieces dropped along the score run";
    // The state is already None, but the win screen follows about a second later.
    EXPECT_EQ(root().FindUI<WinUI>(), nullptr);

    Seconds(1.05);
    WinUI* win = root().FindUI<WinUI>();
    ASSERT_NE(win, nullptr);
    // The gold is the number of the marker reached, and the offer for a video is five times that.
    EXPECT_EQ(win->gold, 10);
    EXPECT_EQ(win->textGold->text, "10");
    EXPECT_EQ(win->textAd->text, "50");
    EXPECT_EQ(Find("Level_2/End/10")->GetComponent<engine::MeshRenderer>()->sharedMaterial(), game->ScoreReachMaterial);
    // The next marker keeps its material, so the run did not go too far.
    EXPECT_NE(Find("Level_2/End/15")->GetComponent<engine::MeshRenderer>()->sharedMaterial(), game->ScoreReachMaterial);
}

TEST_F(PlayerTest, PaperMoneyShowsItsTailAfterASecondAndFlattensItsStack) {
    User::Instance()->Data().startMoney = 6000;  // paper stack 6, tail 1
    Run();
    PlaceAt({0.0f, 0.0f, 8.0f});
    RunWhile(State::Runing, 2);
    ASSERT_EQ(game->GameState(), State::WaitWin);
    EXPECT_EQ(hippo->winTail(), 1);
    EXPECT_FALSE(Find("Level_2/Player/Tail/Tail1")->activeSelf());
    // The tail waits for a second after the end line, so it is checked once before and once after
    // that moment.
    Seconds(1.05);
    EXPECT_TRUE(Find("Level_2/Player/Tail/Tail1")->activeSelf());
    EXPECT_FALSE(Find("Level_2/Player/Tail/Tail0")->activeSelf());
    Frames(30);
    ASSERT_EQ(game->GameState(), State::Win);
    auto* tail = Find("Level_2/Player/Tail/Tail1")->GetComponent<engine::MeshRenderer>();
    EXPECT_GT(tail->material().GetTextureOffset("_MainTex").x, 0.0f) << "the tail's texture scrolls";
    EXPECT_TRUE(tail->ownsMaterial());
    RunWhile(State::Win, 15);
    // The stack has shrunk to nothing by the end of the score run.
    EXPECT_EQ(Find("Level_2/Player/MoneyModel/Paper/Money6")->transform().localScale(), glm::vec3(0.0f));
    EXPECT_EQ(Find("Level_2/Money1"), nullptr) << "paper money drops no coins";
}

TEST_F(PlayerTest, ScoreMarkersCountInEveryStateButRuningAndTheGoldIsTheLargestTouched) {
    Run();
    // Ends the run at once, so the player can be put on markers without passing the end line.
    game->GameOver();  // None: markers count
    const glm::vec3 marker40 = Find("Level_2/End/40")->transform().position();
    PlaceAt(marker40);
    Frames(2);
    EXPECT_EQ(hippo->finalScore(), 40);
    EXPECT_EQ(Find("Level_2/End/40")->GetComponent<engine::MeshRenderer>()->sharedMaterial(), game->ScoreReachMaterial);
    // Touching a lower marker afterwards must not reduce the score.
    PlaceAt(Find("Level_2/End/20")->transform().position());
    Frames(2);
    EXPECT_EQ(hippo->finalScore(), 40) << "the largest so far";

    game->StartGame();  // Runing: markers do not count
    // Placed slightly short of the marker, because the player runs forward in this state.
    PlaceAt(Find("Level_2/End/100")->transform().position() + glm::vec3(0, 0, -0.2f));
    Frames(2);
    EXPECT_EQ(hippo->finalScore(), 40);
}

TEST_F(PlayerTest, APickupAGateTheScoreRunAndALossEachPlayTheirSoundOnce) {
    using Sounds = std::vector<std::string>;
    Run();
    engine::Object* pickup = resources->Instantiate("Prefab/Money", &game->gameObject());
    pickup->transform().SetPosition({0.0f, 0.0f, -16.0f});
    pickup->GetComponent<Money>()->price = 5;
    RunWhile(State::Runing, 10);  // straight on: the pickup, the right gate (Plus 7), the end line
    // 1 + 5 from the pickup + 7 from the right gate = 13. Both were passed, so both sounds are
    // due.
    ASSERT_EQ(hippo->Price(), 13);
    EXPECT_EQ(sounds(), (Sounds{Player::kPickupSound, Player::kGateSound}));
    RunWhile(State::WaitWin, 2);
    EXPECT_EQ(sounds(), (Sounds{Player::kPickupSound, Player::kGateSound, Player::kScoreRunSound}));
    RunWhile(State::Win, 5);
    Seconds(1.1);
    EXPECT_EQ(sounds().size(), 3u) << "the end of the score run and the win screen add none";

    Run();
    wall->rightOpt = Wall::WallOpt::Minus;
    wall->rightValue = 100;
    // The list of sounds carries on from the first run, so only the entries after this index
    // belong to the lost one.
    const size_t before = sounds().size();
    RunWhile(State::Runing, 10);
    // 1 - 100 = -99: money below zero loses just as exactly zero does. The gate sound comes before
    // the losing sound.
    ASSERT_EQ(game->GameState(), State::Lose);
    Seconds(1);
    EXPECT_EQ(Sounds(sounds().begin() + static_cast<std::ptrdiff_t>(before), sounds().end()),
              (Sounds{Player::kGateSound, Player::kLoseSound}));
}

TEST_F(PlayerTest, AMissingScoreMarkerIsReportedAndTheLevelStillEnds) {
    User::Instance()->Data().startMoney = 1200;
    Run();
    // Removed at once and before the end line, where the marker for 1200 is looked up.
    engine.scene().DestroyImmediate(Find("Level_2/End/10"));
    PlaceAt({0.0f, 0.0f, 8.0f});
    RunWhile(State::Runing, 2);
    EXPECT_TRUE(engine::Log::Contains("has no score marker \"10\"; the score run is skipped"));
    RunWhile(State::WaitWin, 2);
    RunWhile(State::Win, 2);
    EXPECT_EQ(game->GameState(), State::None);
    Seconds(1.1);
    ASSERT_NE(root().FindUI<WinUI>(), nullptr);
    // No marker was touched, so the win screen has no gold to show.
    EXPECT_EQ(root().FindUI<WinUI>()->gold, 0);
}

}  // namespace
