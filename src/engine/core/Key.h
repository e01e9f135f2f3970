#pragma once
#include <optional>
#include <string_view>

namespace engine {

// The keys the game reacts to: the editing keys of input fields, Escape (the phone's back button)
// and the letters, for shortcuts such as Ctrl+C.
enum class Key {
    None,
    Backspace,
    Delete,
    Left,
    Right,
    Up,
    Down,
    Home,
    End,
    Enter,
    Tab,
    Escape,
    // clang-format off
    A, B, C, D, E, F, G, H, I, J, K, L, M, N, O, P, Q, R, S, T, U, V, W, X, Y, Z,
    // clang-format on
};

// "Backspace", "Left", "A".
std::string_view KeyName(Key key);
// The key of a name as KeyName writes it, in any letter case ("left", "a"); none for other names.
[[nodiscard]] std::optional<Key> KeyFromName(std::string_view name);
// The key of the letter 'a'..'z' or 'A'..'Z'; Key::None for any other character.
Key LetterKey(char letter);

}  // namespace engine
