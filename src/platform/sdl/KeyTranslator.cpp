/*
 * Turns SDL events into engine keyboard events: text input passes through as typed text, while key
 * presses go through KeyOf, which yields an engine key or Key::None.
 */
#include "platform/sdl/KeyTranslator.h"

namespace platform::sdl {

using engine::Key;
using engine::KeyboardEvent;

Key KeyTranslator::KeyOf(SDL_Keycode code) {
    // SDL's letter keycodes are consecutive, so the distance from SDLK_a picks the letter: SDLK_c
    // gives 'a' + 2, which is 'c'.
    if (code >= SDLK_a && code <= SDLK_z) return engine::LetterKey(static_cast<char>('a' + (code - SDLK_a)));
    switch (code) {
        case SDLK_BACKSPACE: return Key::Backspace;
        case SDLK_DELETE: return Key::Delete;
        case SDLK_LEFT: return Key::Left;
        case SDLK_RIGHT: return Key::Right;
        case SDLK_UP: return Key::Up;
        case SDLK_DOWN: return Key::Down;
        case SDLK_HOME: return Key::Home;
        case SDLK_END: return Key::End;
        case SDLK_RETURN:
        case SDLK_KP_ENTER: return Key::Enter;
        case SDLK_TAB: return Key::Tab;
        case SDLK_ESCAPE:
        case SDLK_AC_BACK: return Key::Escape;
        default: return Key::None;
    }
}

std::optional<KeyboardEvent> KeyTranslator::Translate(const SDL_Event& event) {
    if (event.type == SDL_TEXTINPUT) {
        if (event.text.text[0] == '\0') return std::nullopt;
        return KeyboardEvent::Typed(event.text.text);
    }
    if (event.type != SDL_KEYDOWN) return std::nullopt;
    const Key key = KeyOf(event.key.keysym.sym);
    // Keys without an engine counterpart, such as digits, make no press; the characters they type
    // come as SDL_TEXTINPUT.
    if (key == Key::None) return std::nullopt;
    const Uint16 mod = event.key.keysym.mod;
    return KeyboardEvent::Press(key, (mod & KMOD_CTRL) != 0, (mod & KMOD_SHIFT) != 0);
}

}  // namespace platform::sdl
