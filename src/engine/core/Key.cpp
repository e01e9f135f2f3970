/*
 * Converts between keys, their display names and letters, relying on the Key values running
 * through the named keys first and then A to Z.
 */
#include "engine/core/Key.h"

#include <array>

namespace engine {
namespace {

// Same order as the enum: its twelve entries take values 0 to 11, so A is 12. A key added to one
// before A must be added to the other.
constexpr std::array<std::string_view, 12> kNamed = {"None", "Backspace", "Delete", "Left",  "Right", "Up",
                                                     "Down", "Home",      "End",    "Enter", "Tab",   "Escape"};
constexpr std::string_view kLetters = "ABCDEFGHIJKLMNOPQRSTUVWXYZ";

char Upper(char c) { return c >= 'a' && c <= 'z' ? static_cast<char>(c - 'a' + 'A') : c; }

[[nodiscard]] bool SameIgnoringCase(std::string_view a, std::string_view b) {
    if (a.size() != b.size()) return false;
    for (size_t i = 0; i < a.size(); ++i) {
        if (Upper(a[i]) != Upper(b[i])) return false;
    }
    return true;
}

}  // namespace

std::string_view KeyName(Key key) {
    const auto index = static_cast<size_t>(key);
    if (index < kNamed.size()) return kNamed[index];
    // For C, value 14, this takes the letter at 14 - 12 = 2.
    return kLetters.substr(index - kNamed.size(), 1);
}

Key LetterKey(char letter) {
    const size_t at = kLetters.find(Upper(letter));
    if (at == std::string_view::npos) return Key::None;
    return static_cast<Key>(kNamed.size() + at);
}

std::optional<Key> KeyFromName(std::string_view name) {
    // Starts past None, so the text "None" gives no key.
    for (size_t i = 1; i < kNamed.size(); ++i) {
        if (SameIgnoringCase(name, kNamed[i])) return static_cast<Key>(i);
    }
    if (name.size() == 1 && LetterKey(name[0]) != Key::None) return LetterKey(name[0]);
    return std::nullopt;
}

}  // namespace engine
