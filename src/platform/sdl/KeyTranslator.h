#pragma once
#include <SDL_events.h>
#include <optional>

#include "engine/core/KeyboardEvent.h"

namespace platform::sdl {

// Turns SDL key presses (repeats included, so a held Backspace keeps deleting) and text input into
// the engine's keyboard events. The Android back key is Escape, as in the window.
class KeyTranslator {
public:
    static std::optional<engine::KeyboardEvent> Translate(const SDL_Event& event);
    static engine::Key KeyOf(SDL_Keycode code);
};

}  // namespace platform::sdl
