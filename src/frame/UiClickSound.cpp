#include "frame/UiClickSound.h"

#include "frame/Sound.h"

void UiClickSound::Start() {
    engine::Button* button = gameObject().GetComponent<engine::Button>();
    if (!button) {
        engine::Log::Error("UiClickSound: no Button on " + gameObject().path());
        return;
    }
    _button = button->handleAs<engine::Button>();
    button->onClick.AddListener(this, &UiClickSound::OnClick);
}

void UiClickSound::OnClick() {
    // A copied button also runs its original's handlers: sound only for this object's own click.
    if (!_button || !_button->clicking()) return;
    if (Sound* service = Sound::Instance()) service->PlaySound(sound, volume);
}
