#include "frame/UiClickSound.h"

#include "frame/Sound.h"

void UiClickSound::Start() {
    if (engine::Button* button = gameObject().GetComponent<engine::Button>()) {
        _button = button->handleAs<engine::Button>();
        button->onClick.AddListener(this, &UiClickSound::OnClick);
    } else if (engine::Toggle* toggle = gameObject().GetComponent<engine::Toggle>()) {
        _toggle = toggle->handleAs<engine::Toggle>();
        toggle->onValueChanged.AddListener(this, &UiClickSound::OnToggle);
    } else {
        engine::Log::Error("UiClickSound: no Button or Toggle on " + gameObject().path());
    }
}

// A copied widget also runs its original's handlers: sound only for this object's own click.
void UiClickSound::OnClick() {
    if (_button && _button->clicking()) Play();
}

void UiClickSound::OnToggle(bool) {
    // The tab a click turns off in a group changes too, but only the clicked one sounds.
    if (_toggle && _toggle->clicking()) Play();
}

void UiClickSound::Play() {
    if (Sound* service = Sound::Instance()) service->PlaySound(sound, volume);
}
