/*
 * Parses a chord by stripping modifiers off the front up to the last plus sign, then looking up
 * what remains as a key name.
 */
#include "engine/core/KeyboardEvent.h"

namespace engine {
namespace {

// Only word is folded to lower case; modifier must already be lower case.
[[nodiscard]] bool IsModifier(std::string_view word, std::string_view modifier) {
    if (word.size() != modifier.size()) return false;
    for (size_t i = 0; i < word.size(); ++i) {
        const char c = word[i] >= 'A' && word[i] <= 'Z' ? static_cast<char>(word[i] - 'A' + 'a') : word[i];
        if (c != modifier[i]) return false;
    }
    return true;
}

}  // namespace

std::optional<KeyboardEvent> KeyboardEvent::ParseChord(std::string_view chord) {
    KeyboardEvent event;
    while (true) {
        const size_t plus = chord.find('+');
        if (plus == std::string_view::npos) break;
        const std::string_view modifier = chord.substr(0, plus);
        // A repeated modifier falls through to the failure branch: "ctrl+ctrl+a" gives none.
        if (IsModifier(modifier, "ctrl") && !event.ctrl) {
            event.ctrl = true;
        } else if (IsModifier(modifier, "shift") && !event.shift) {
            event.shift = true;
        } else {
            return std::nullopt;
        }
        chord.remove_prefix(plus + 1);
    }
    // For "ctrl+shift+z" only "z" is left here; "ctrl+" leaves an empty text, which names no key.
    const std::optional<Key> key = KeyFromName(chord);
    if (!key) return std::nullopt;
    event.key = *key;
    return event;
}

}  // namespace engine
