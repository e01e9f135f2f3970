/*
 * Connects the award button and resets the hub's visibility on each activation.
 */
#include "StageStartScreen.h"

#include <string>

#include "engine/core/Log.h"
#include "server/NFTServer.h"

void StageStartScreen::Awake() {
    if (engine::Button* award = AwardBtn.get()) award->onClick.AddListener(this, &StageStartScreen::OnAwardBtn);
}

void StageStartScreen::OnEnable() {
    UIInterface* hub = NFT_Main.get();
    if (!hub) return;
    hub->Hide();
    if (NFTServer::Instance()->LoginData()) hub->Show();
}

void StageStartScreen::OnAwardBtn() {
    // Copied into the callback, so a late booking logs its own number even after further presses.
    const int award = ++_awards;
    NFTServer::Instance()->GameResult(
        [award] { engine::Log::Info("stage: award " + std::to_string(award) + " booked"); });
}
