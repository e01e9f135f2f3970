/*
 * Passes a click on the start button to the current game, if there is one.
 */
#include "runner/MainUI.h"

#include "runner/Game.h"

void MainUI::Awake() {
    if (engine::Button* start = StartBtn.get()) start->onClick.AddListener(this, &MainUI::OnStartBtn);
}

void MainUI::OnStartBtn() {
    if (Game* game = Game::Instance()) game->StartGame({});
}
