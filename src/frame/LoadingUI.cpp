#include "frame/LoadingUI.h"

void LoadingUI::UpdateAni(float deltaTime) {
    if (loadImages.empty()) return;
    _timing += deltaTime;
    // A hair of tolerance so that sums of frame times land on the frame they add up to.
    int index = static_cast<int>(_timing / kFrameSeconds + 1e-4f);
    if (index >= static_cast<int>(loadImages.size())) {
        _timing = 0.0f;  // the remainder is dropped, not carried
        index = 0;
    }
    _index = index;
    if (engine::Image* image = loadingImage.get()) image->sprite = loadImages[static_cast<size_t>(index)];
}

void LoadingUI::ResetAni() {
    _timing = 0.0f;
    UpdateAni(0.0f);
}

void LoadingUI::Show() {
    gameObject().SetActive(true);
    ResetAni();
}
