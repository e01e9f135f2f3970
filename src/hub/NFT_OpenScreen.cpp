#include "hub/NFT_OpenScreen.h"

#include <algorithm>

void NFT_OpenScreen::Show() {
    gameObject().SetActive(true);
    _showTime = static_cast<float>(engine::Time::time());
}

void NFT_OpenScreen::Close() {
    if (_closing) return;
    const float elapsed = static_cast<float>(engine::Time::time()) - _showTime;
    if (elapsed < kMinimumSeconds) {
        StartRoutine(WaitClose(kMinimumSeconds - elapsed));
        return;
    }
    CloseNow();
}

engine::Routine NFT_OpenScreen::WaitClose(float time) {
    _closing = true;
    co_await engine::WaitSeconds{time};
    _closing = false;
    CloseNow();
}

void NFT_OpenScreen::CloseNow() {
    // Read now, as it runs: a completion set after Close was called is the one that runs.
    std::function<void()> complete = std::move(OnComplete);
    scene().DestroyImmediate(&gameObject());
    if (complete) complete();
}

void NFT_OpenScreen::ResetAni() {
    _timing = 0.0f;
    UpdateAni(0.0f);
}

void NFT_OpenScreen::UpdateAni(float deltaTime) {
    if (loadImages.empty()) return;
    _timing += deltaTime;
    // A hair of tolerance so that sums of frame times land on the frame they add up to.
    const int last = static_cast<int>(loadImages.size()) - 1;
    _index = std::min(static_cast<int>(_timing / kFrameSeconds + 1e-4f), last);
    if (engine::Image* image = loadingImage.get()) image->sprite = loadImages[static_cast<size_t>(_index)];
}
