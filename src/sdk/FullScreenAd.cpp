/*
 * Plays one rewarded ad view from countdown to close. Awake finds the parts and hooks up the
 * buttons, Begin picks the script, and Update then drives the clock, the display and the scripted
 * closing. The close button, the back key and the scripts all end in Close, which reports and
 * destroys the view.
 */
#include "sdk/FullScreenAd.h"

#include <algorithm>
#include <cmath>
#include <string>

namespace {

constexpr double kEpsilon = 1e-6;

// Gives an empty handle when the object or its component is missing; users test get(), so a view
// lacking a part still runs.
template <class T>
engine::Handle<T> Part(engine::Object& root, std::string_view name) {
    engine::Object* object = root.Find(name);
    T* part = object ? object->GetComponent<T>() : nullptr;
    return part ? part->template handleAs<T>() : engine::Handle<T>();
}

}  // namespace

void FullScreenAd::Awake() {
    _countdown = Part<engine::Text>(gameObject(), "**/Countdown");
    _ring = Part<engine::Image>(gameObject(), "**/Ring");
    _closeBtn = Part<engine::Button>(gameObject(), "**/CloseBtn");
    _note = Part<engine::Text>(gameObject(), "**/Note");
    if (engine::Button* close = _closeBtn.get()) {
        close->onClick.AddListener(this, &FullScreenAd::OnCloseBtn);
        close->gameObject().SetActive(false);
    }
    if (engine::Button* cta = Part<engine::Button>(gameObject(), "**/Cta").get()) {
        cta->onClick.AddListener(this, &FullScreenAd::OnCta);
    }
}

void FullScreenAd::Begin(Script script) {
    _script = script;
    _elapsed = 0.0;
    ShowProgress();
}

void FullScreenAd::Update() {
    if (_closed) return;
    _elapsed += engine::Time::deltaTime();
    // The epsilon absorbs rounding in the summed frame times. The flag is set before the callback,
    // so the reward is reported once and watched() is already true inside it.
    if (!_watched && _elapsed + kEpsilon >= kCountdownSeconds) {
        _watched = true;
        if (engine::Button* close = _closeBtn.get()) close->gameObject().SetActive(true);
        if (onWatched) onWatched();
    }
    ShowProgress();
    if (_script == Script::CloseEarly && _elapsed + kEpsilon >= kEarlyCloseSeconds) Close();
    // Due at 5 + 1 = 6 seconds, after onWatched has run.
    if (_script == Script::WatchToEnd && _elapsed + kEpsilon >= kCountdownSeconds + kScriptedCloseSeconds) Close();
}

void FullScreenAd::ShowProgress() {
    const double left = std::max(0.0, kCountdownSeconds - _elapsed);
    // Rounds up, so 4.5 seconds left shows 5; without the epsilon, 3.0000000005 would show 4.
    const int seconds = static_cast<int>(std::ceil(left - kEpsilon));
    if (engine::Text* text = _countdown.get()) {
        text->gameObject().SetActive(!_watched);
        text->text = std::to_string(seconds);
    }
    if (engine::Image* ring = _ring.get()) {
        ring->gameObject().SetActive(!_watched);
        ring->SetFillAmount(static_cast<float>(left / kCountdownSeconds));
    }
    if (engine::Text* note = _note.get()) {
        note->text = _watched ? "Reward earned!" : "Reward in " + std::to_string(seconds) + " s";
    }
}

void FullScreenAd::Close() {
    if (_closed) return;
    // Set before the callback, so a nested Close returns at once and Update stops counting.
    _closed = true;
    if (onClosed) onClosed();
    scene().Destroy(&gameObject());
}

bool FullScreenAd::HandleBack() {
    Close();
    return true;
}

void FullScreenAd::OnCta() {
    if (onClicked) onClicked();
}
