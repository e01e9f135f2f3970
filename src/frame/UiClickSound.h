#pragma once
#include <string>

#include "engine/core/Engine.h"
#include "engine/json/Field.h"
#include "engine/ui/Button.h"
#include "engine/ui/Toggle.h"

// Plays `sound` through the Sound service (so the player's mute and volume apply) each time the
// Button on its object is clicked, or the Toggle on its object changes by a click.
class UiClickSound : public engine::Component {
public:
    ENGINE_COMPONENT(UiClickSound)

    std::string sound = "UI/Sounds/Click";
    float volume = 1.0f;

    static constexpr auto Fields() {
        using engine::json::Field;
        return engine::json::Fields(Field("sound", &UiClickSound::sound), Field("volume", &UiClickSound::volume));
    }

protected:
    void Start() override;

private:
    void OnClick();
    void OnToggle(bool isOn);
    void Play();

    engine::Handle<engine::Button> _button;
    engine::Handle<engine::Toggle> _toggle;
};
