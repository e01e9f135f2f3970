/*
 * Feeds hand-built SDL events to KeyTranslator::Translate and checks the optional engine event
 * that comes back. A key press becomes a Key event with an engine key and two modifier flags, and
 * text input becomes a Text event. Releases, keys without an engine counterpart and empty text
 * give no value.
 */
#include <gtest/gtest.h>

#include "platform/sdl/KeyTranslator.h"

using engine::Key;
using engine::KeyboardEvent;
using platform::sdl::KeyTranslator;

namespace {

SDL_Event KeyEvent(Uint32 type, SDL_Keycode key, Uint16 mod = KMOD_NONE, Uint8 repeat = 0) {
    SDL_Event e{};
    e.type = type;
    e.key.keysym.sym = key;
    e.key.keysym.mod = mod;
    e.key.repeat = repeat;
    return e;
}

// The code and mod are the input, the rest is the expected result. The left and right variants of
// a modifier set the same flag, and KMOD_NUM sets neither.
struct KeyCase {
    SDL_Keycode code;
    Uint16 mod;
    Key key;
    bool ctrl;
    bool shift;
};

TEST(KeyTranslator, KeyPressesBecomeEngineKeysWithTheirModifiers) {
    const KeyCase cases[] = {
        {SDLK_BACKSPACE, KMOD_NONE, Key::Backspace, false, false},
        {SDLK_DELETE, KMOD_NONE, Key::Delete, false, false},
        {SDLK_LEFT, KMOD_LSHIFT, Key::Left, false, true},
        {SDLK_RIGHT, KMOD_RSHIFT, Key::Right, false, true},
        {SDLK_HOME, KMOD_NONE, Key::Home, false, false},
        {SDLK_END, KMOD_NONE, Key::End, false, false},
        {SDLK_RETURN, KMOD_NONE, Key::Enter, false, false},
        {SDLK_KP_ENTER, KMOD_NONE, Key::Enter, false, false},
        {SDLK_TAB, KMOD_LSHIFT, Key::Tab, false, true},
        {SDLK_ESCAPE, KMOD_NONE, Key::Escape, false, false},
        {SDLK_AC_BACK, KMOD_NONE, Key::Escape, false, false},  // the Android back key
        {SDLK_a, KMOD_LCTRL, Key::A, true, false},
        {SDLK_v, KMOD_RCTRL | KMOD_NUM, Key::V, true, false},
        {SDLK_z, KMOD_LCTRL | KMOD_LSHIFT, Key::Z, true, true},
    };
    for (const KeyCase& c : cases) {
        const auto event = KeyTranslator::Translate(KeyEvent(SDL_KEYDOWN, c.code, c.mod));
        // Stops the test here on an empty result, because the lines below dereference it.
        ASSERT_TRUE(event.has_value()) << SDL_GetKeyName(c.code);
        EXPECT_EQ(event->type, KeyboardEvent::Type::Key);
        EXPECT_EQ(event->key, c.key) << SDL_GetKeyName(c.code);
        EXPECT_EQ(event->ctrl, c.ctrl) << SDL_GetKeyName(c.code);
        EXPECT_EQ(event->shift, c.shift) << SDL_GetKeyName(c.code);
    }
}

TEST(KeyTranslator, RepeatsCountReleasesAndOtherKeysDoNot) {
    // SDL reports a held key as further key-down events with repeat set. They have to get through
    // for a held Backspace to go on deleting.
    EXPECT_TRUE(KeyTranslator::Translate(KeyEvent(SDL_KEYDOWN, SDLK_BACKSPACE, KMOD_NONE, 1)).has_value());
    EXPECT_FALSE(KeyTranslator::Translate(KeyEvent(SDL_KEYUP, SDLK_BACKSPACE)).has_value());
    EXPECT_FALSE(KeyTranslator::Translate(KeyEvent(SDL_KEYDOWN, SDLK_F5)).has_value());
    // A modifier pressed alone gives no event; it shows only in the flags of another key.
    EXPECT_FALSE(KeyTranslator::Translate(KeyEvent(SDL_KEYDOWN, SDLK_LCTRL)).has_value());
}

TEST(KeyTranslator, TextInputBecomesTypedText) {
    SDL_Event e{};
    e.type = SDL_TEXTINPUT;
    // These are five bytes of UTF-8 for three characters, and they must come out unchanged. The
    // copy is bounded because the event holds its text in a fixed array.
    SDL_strlcpy(e.text.text, "\xC3\xA9t\xC3\xA9", sizeof(e.text.text));
    const auto event = KeyTranslator::Translate(e);
    ASSERT_TRUE(event.has_value());
    EXPECT_EQ(event->type, KeyboardEvent::Type::Text);
    EXPECT_EQ(event->text, "\xC3\xA9t\xC3\xA9");
    e.text.text[0] = '\0';
    EXPECT_FALSE(KeyTranslator::Translate(e).has_value());
}

}  // namespace
