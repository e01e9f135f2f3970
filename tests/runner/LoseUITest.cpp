/*
 * Loses a level with the money drained to zero, presses restart and checks that a fresh copy of
 * the same level waits to be started, while the save stays as it was.
 */
#include "ScreensFixture.h"
#include "runner/GamingUI.h"
#include "runner/LoseUI.h"
#include "runner/MainUI.h"

namespace {

using LoseUITest = ScreensFixture;

TEST_F(LoseUITest, RestartPlaysTheSameLevelAgainFromTheStart) {
    Save(3, 20, 2);
    Game* game = Level(2);
    game->StartGame();
    Frames(1);
    // The run's money goes to 0 first, so the 3 expected later can only come from the save.
    player()->SetPrice(0, false);
    game->GameLose();
    LoseUI* lose = root().FindUI<LoseUI>();
    ASSERT_NE(lose, nullptr);
    // Taken before the click: the handle turns false once the old level is destroyed, where a raw
    // pointer would dangle.
    const engine::Handle<engine::Object> oldLevel = game->gameObject().handle();
    lose->btnRestart->Click();
    Frames(1);
    EXPECT_EQ(root().FindUI<LoseUI>(), nullptr);
    EXPECT_FALSE(oldLevel);
    ASSERT_NE(Game::Instance(), nullptr);
    EXPECT_EQ(Game::Instance()->gameObject().name(), "Level_2");
    EXPECT_EQ(Game::Instance()->GameState(), Game::State::Ready);
    EXPECT_EQ(player()->Price(), 3) << "with the saved start money";
    EXPECT_NE(root().FindUI<MainUI>(), nullptr);
    EXPECT_NE(root().FindUI<GamingUI>(), nullptr) << "kept for the next run";
    EXPECT_EQ(Flushed(), (GameData{3, 20, 2})) << "nothing is booked";
}

}  // namespace
