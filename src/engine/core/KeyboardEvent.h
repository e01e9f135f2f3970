#pragma once
#include <optional>
#include <string>
#include <string_view>

#include "engine/core/Key.h"

namespace engine {

// A key going down (with the Ctrl and Shift modifiers held), or text the keyboard or the system's
// input method typed (UTF-8, possibly several characters at once, such as a finished IME word).
struct KeyboardEvent {
    enum class Type { Key, Text };
    Type type = Type::Key;
    Key key = Key::None;
    bool ctrl = false;
    bool shift = false;
    std::string text;

    static KeyboardEvent Press(Key key, bool ctrl = false, bool shift = false) {
        return {Type::Key, key, ctrl, shift, {}};
    }
    static KeyboardEvent Typed(std::string text) { return {Type::Text, Key::None, false, false, std::move(text)}; }

    // A key with modifiers written "Backspace", "ctrl+a", "shift+Left", "ctrl+shift+z" (modifiers
    // first, any letter case); none when the text names no key.
    [[nodiscard]] static std::optional<KeyboardEvent> ParseChord(std::string_view chord);
};

}  // namespace engine
