/*
 * The restart button removes this screen, then creates a game for the level held in the user data.
 */
#include "runner/LoseUI.h"

#include "frame/User.h"
#include "runner/Game.h"

void LoseUI::Awake() {
    if (engine::Button* restart = btnRestart.get()) restart->onClick.AddListener(this, &LoseUI::OnBtnRestart);
}

void LoseUI::OnBtnRestart() {
    scene().Destroy(&gameObject());
    Game::CreateGame(User::Instance()->Data().level);
}
