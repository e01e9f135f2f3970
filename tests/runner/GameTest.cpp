/*
 * Takes a level through its life: choosing its resource, creating and destroying it, and moving
 * between the states Ready, Runing, WaitWin, Win, Lose and None with the screens that go with
 * them. The fixture supplies the level, player, UI root and input, and advances time by frames.
 * Later tests point the resources at a temporary folder holding few or no files, to check what is
 * logged and which fallbacks apply when content is missing or wrong.
 */
#include "RunnerFixture.h"
#include "engine/scene3d/Camera.h"
#include "runner/GamingUI.h"
#include "runner/LoseUI.h"
#include "runner/MainUI.h"
#include "runner/WinUI.h"
#include "support/TempFolder.h"

namespace {

using State = Game::State;

using GameTest = RunnerFixture;

TEST_F(GameTest, LevelNumbersPickTheFixedLevelsOrTheRandomOne) {
    struct Case {
        int level;
        const char* path;
        const char* name;
    };
    // Level 3 still has a scene of its own; 4 and 7 both land on Level_R.
    const Case cases[] = {{1, "Scenes/Level_1", "Level_1"},
                          {3, "Scenes/Level_3", "Level_3"},
                          {4, "Scenes/Level_R", "Level_R"},
                          {7, "Scenes/Level_R", "Level_R"}};
    for (const Case& c : cases) {
        EXPECT_EQ(Game::LevelPath(c.level), c.path);
        Game* game = Level(c.level);
        ASSERT_NE(game, nullptr) << c.level;
        EXPECT_EQ(game->gameObject().name(), c.name);
        EXPECT_EQ(game->gameObject().parent(), nullptr) << "a level is a top-level object";
    }
}

TEST_F(GameTest, CreatingALevelDestroysThePreviousOneAtOnce) {
    Game* first = Level(1);
    ASSERT_NE(first, nullptr);
    // A handle can be asked whether its object still exists, where a raw pointer to the destroyed
    // level would dangle.
    engine::Handle<engine::Object> old = first->gameObject().handle();
    Game::CreateGame(2);
    // No frame has run since CreateGame, so the old level can't have been left to an end-of-frame
    // cleanup.
    EXPECT_FALSE(old) << "nothing of the old level is left when the new one is created";
    EXPECT_EQ(Find("Level_1"), nullptr);
    ASSERT_NE(Game::Instance(), nullptr);
    EXPECT_EQ(Game::Instance()->gameObject().name(), "Level_2");
    Game::DestroyGame();
    EXPECT_EQ(Game::Instance(), nullptr);
    EXPECT_EQ(Find("Level_2"), nullptr);
    Game::DestroyGame();  // none: nothing happens
}

TEST_F(GameTest, AReadyLevelHasThePlayerWithTheStartMoneyTheMainCameraAndTheStartScreen) {
    // Set before the level is created, because the player takes its starting price from here while
    // the level is set up.
    User::Instance()->Data().startMoney = 3;
    Game* game = Level(1);
    ASSERT_NE(game, nullptr);
    EXPECT_EQ(game->GameState(), State::Ready);
    Player* hippo = player();
    ASSERT_NE(hippo, nullptr);
    EXPECT_EQ(hippo->gameObject().parent(), &game->gameObject());
    EXPECT_EQ(hippo->Price(), 3);
    EXPECT_EQ(hippo->label()->text, "$3");
    EXPECT_EQ(hippo->camera.get(), &engine::Camera::Main()->gameObject());
    MainUI* start = root().FindUI<MainUI>();
    ASSERT_NE(start, nullptr);
    EXPECT_TRUE(start->gameObject().activeInHierarchy());
    EXPECT_NE(game->MoneyEffect1(), nullptr);
    EXPECT_NE(game->MoneyEffect2(), nullptr);

    User::Instance()->Data().startMoney = 9;
    // Called after startMoney changes, to bring the label of the player already in the level up to
    // date.
    game->RefreshPlayerMoney();
    EXPECT_EQ(hippo->label()->text, "$9");
}

TEST_F(GameTest, TheStartButtonRunsTheLevelAndOpensTheInGameScreenWithTheFingerDown) {
    Game* game = Level(1);
    ASSERT_NE(game, nullptr);
    MainUI* start = root().FindUI<MainUI>();
    ASSERT_NE(start, nullptr);
    // The finger goes down before the start handler is called, and no release follows. The in-game
    // screen has to pick up that touch at x = 300, as the checks below show, or the player would
    // have to lift and press again.
    input->Push({engine::PointerEvent::Type::Press, {300, 1500}, 0});
    Frames(1);
    start->OnStartBtn();
    EXPECT_EQ(game->GameState(), State::Runing);
    EXPECT_TRUE(engine::Log::Contains("游戏开始：Level_1"));
    EXPECT_EQ(root().FindUI<MainUI>(), nullptr) << "the start screen is closed";
    GamingUI* gaming = root().FindUI<GamingUI>();
    ASSERT_NE(gaming, nullptr);
    ASSERT_NE(gaming->gamingInput(), nullptr);
    EXPECT_TRUE(gaming->gamingInput()->pointDown());
    EXPECT_FLOAT_EQ(gaming->gamingInput()->inputX, 300.0f);
    EXPECT_TRUE(player()->isInputDown());
}

TEST_F(GameTest, WinAndLoseTakeEffectOnlyFromRuning) {
    Game* game = Level(1);
    ASSERT_NE(game, nullptr);
    // The level is Ready here, so both calls must be ignored and no lose screen may open.
    game->GameWin();
    game->GameLose();
    EXPECT_EQ(game->GameState(), State::Ready) << "outside Runing nothing changes";
    EXPECT_EQ(root().FindUI<LoseUI>(), nullptr);

    // The first start creates the in-game screen; its pointer is kept to check that losing and
    // starting again leave the same screen in place.
    game->StartGame();
    GamingUI* gaming = root().FindUI<GamingUI>();
    game->GameLose();
    EXPECT_EQ(game->GameState(), State::Lose);
    EXPECT_NE(root().FindUI<LoseUI>(), nullptr);
    EXPECT_EQ(root().FindUI<GamingUI>(), gaming) << "the in-game screen stays under the lose screen";
    game->GameWin();
    EXPECT_EQ(game->GameState(), State::Lose) << "a lost run cannot be won";

    // Starting from Lose is allowed and leads back to Runing, from where a win counts again.
    game->StartGame();
    EXPECT_EQ(root().FindUI<GamingUI>(), gaming) << "the next start reuses it";
    game->GameWin();
    EXPECT_EQ(game->GameState(), State::WaitWin);
    EXPECT_EQ(root().FindUI<GamingUI>(), nullptr) << "closed at the end line";
    // During the wait a second win must not restart it and a loss must not replace it.
    game->GameWin();
    game->GameLose();
    EXPECT_EQ(game->GameState(), State::WaitWin);
    // Just short of the one second wait; the loop below then steps frame by frame to the change,
    // so the moment is known to within a frame.
    Seconds(0.95);
    EXPECT_EQ(game->GameState(), State::WaitWin);
    while (game->GameState() == State::WaitWin) Frames(1);
    EXPECT_EQ(game->GameState(), State::Win) << "one second after the end line";
    // Accepts an engine time from 1.0 to 1.0 plus four frames, which leaves room for frames run
    // before the win.
    EXPECT_NEAR(engine.time().time, 1.0 + 2 * kFrame, 2 * kFrame);
    game->GameOver();
    EXPECT_EQ(game->GameState(), State::None);
}

// A content folder of its own for faults of the resource set.
struct BrokenContent : GameTest {
    TempFolder folder;
    void Write(const std::string& path, const std::string& text) { folder.Write(path, text); }
    // Replaces the root of the resources, so it has to be called before the level is created.
    void Use() { resources->SetRoot(folder.path()); }
};

TEST_F(BrokenContent, AMissingLevelIsOneErrorLineAndNoLevel) {
    Use();
    Game::CreateGame(2);
    EXPECT_EQ(Game::Instance(), nullptr);
    EXPECT_TRUE(engine::Log::Contains("Game: no level resource \"Scenes/Level_2\""));
    // Frames must also run with no level in place.
    Frames(2);
}

TEST_F(BrokenContent, ALevelWithoutThePlayerResourceStillRunsItsStates) {
    // A level needs no more than an object with the Game component; the player comes from a
    // resource of its own, which is not written here.
    Write("Scenes/Level_1.prefab", R"({ "name": "Level_1", "components": [ { "type": "Game" } ] })");
    Use();
    Game* game = Level(1);
    ASSERT_NE(game, nullptr);
    EXPECT_TRUE(engine::Log::Contains("no player resource \"Prefab/Player\""));
    EXPECT_EQ(game->player(), nullptr);
    EXPECT_EQ(game->GameState(), State::Ready);
    game->StartGame();
    game->RefreshPlayerMoney();
    game->GameWin();
    // Longer than the one second between the end line and Win, which therefore doesn't depend on a
    // player.
    Seconds(1.2);
    EXPECT_EQ(game->GameState(), State::Win);
}

TEST_F(BrokenContent, BracketsThatDoNotRiseAreReportedAndReplacedByTheDefaults) {
    Write("Scenes/Level_2.prefab",
          R"({ "name": "Level_2", "components": [ { "type": "Game", "limit3": 400, "maxScoreMoney": 0 } ] })");
    Use();
    Game* game = Level(2);
    ASSERT_NE(game, nullptr);
    EXPECT_TRUE(engine::Log::Contains(
        "Game on Level_2: limit3 (400) must be above limit2 (499); the default money brackets are used"));
    EXPECT_TRUE(engine::Log::Contains("Game on Level_2: maxScoreMoney (0) must be above 0"));
    // The file's 400 lies below limit2 at 499, so the brackets as a set return to their defaults,
    // with limit3 at 999. The zero maxScoreMoney is reported on its own line and becomes 30000.
    EXPECT_EQ(game->limit3, 999);
    EXPECT_EQ(game->maxScoreMoney, 30000);
    // An empty text means the scale in use has no fault to report.
    EXPECT_EQ(Game::CurrentMoneyScale().Problem(), "");
}

}  // namespace
