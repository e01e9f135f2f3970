/*
 * Follows typing from SDL events to an input field. A click focuses the field, which turns SDL's
 * text input on; text and key events then edit its content, and Escape ends the edit and turns
 * text input off again. Events are queued with SDL_PushEvent and take effect when the frame helper
 * pumps them and runs the engine.
 */
#include <gtest/gtest.h>

#include <SDL.h>

#include <cstdlib>
#include <filesystem>
#include <string>

#include "engine/content/Resources.h"
#include "engine/core/Engine.h"
#include "engine/core/Input.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/Image.h"
#include "engine/ui/InputField.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/ScreenRect.h"
#include "engine/ui/Text.h"
#include "engine/ui/UiSystem.h"
#include "platform/sdl/SdlBackend.h"
#include "platform_sdl/XvfbServer.h"
#include "support/ShippedFonts.h"

namespace platform::sdl::test {
namespace {

class WindowTyping : public XvfbWindowTest {};

// SDL's mouse coordinates are whole pixels, so the fractions of the position are cut off.
SDL_Event Button(Uint32 type, glm::vec2 at) {
    SDL_Event e{};
    e.type = type;
    e.button.button = SDL_BUTTON_LEFT;
    e.button.x = static_cast<int>(at.x);
    e.button.y = static_cast<int>(at.y);
    return e;
}

// The modifiers travel inside the key event itself; no separate press of Shift or Control is sent.
SDL_Event KeyDown(SDL_Keycode key, Uint16 mod = KMOD_NONE) {
    SDL_Event e{};
    e.type = SDL_KEYDOWN;
    e.key.state = SDL_PRESSED;
    e.key.keysym.sym = key;
    e.key.keysym.mod = mod;
    return e;
}

// The event holds a small fixed buffer, so longer text would be cut there; the copy is always
// terminated.
SDL_Event TextInput(const char* text) {
    SDL_Event e{};
    e.type = SDL_TEXTINPUT;
    SDL_strlcpy(e.text.text, text, sizeof(e.text.text));
    return e;
}

TEST_F(WindowTyping, TextAndEditingKeysFromTheWindowReachTheFocusedField) {

    engine::Engine engine;
    engine.AddSystem<engine::Input>();
    engine::UiSystem& ui = engine.AddSystem<engine::UiSystem>();
    engine::Resources::Install(engine, ShippedContent());
    engine::Object* canvas = engine.scene().CreateObject("UI");
    canvas->AddComponent<engine::Canvas>();
    engine::Object* o = engine.scene().CreateObject("Field", canvas);
    o->AddComponent<engine::RectTransform>()->sizeDelta = {800, 120};
    o->AddComponent<engine::Image>();
    engine::Object* label = engine.scene().CreateObject("Text", o);
    label->AddComponent<engine::RectTransform>()->sizeDelta = {800, 120};
    label->AddComponent<engine::Text>()->fontSize = 48;
    auto* field = o->AddComponent<engine::InputField>();

    SdlBackendOptions options;
    options.windowSize = {270, 480};
    SdlBackend backend(options);
    ASSERT_TRUE(backend.Attach(engine));
    // An ASSERT inside a lambda leaves just the lambda, so after a failed pump the test records
    // the failure and goes on.
    const auto frame = [&] {
        ASSERT_TRUE(backend.PumpEvents(engine));
        engine.RunFrame(backend.NextFrameSeconds());
    };
    frame();
    EXPECT_FALSE(SDL_IsTextInputActive()) << "no text input before a field is edited";

    // The field's centre is computed from its layout and the UI viewport, so the click follows the
    // field if its size changes.
    const glm::vec2 centre = *engine::ScreenCenter(*o, ui.viewport(engine));
    SDL_Event press = Button(SDL_MOUSEBUTTONDOWN, centre);
    SDL_PushEvent(&press);
    frame();
    // Press and release go into separate frames, and focus is checked after the release.
    SDL_Event release = Button(SDL_MOUSEBUTTONUP, centre);
    SDL_PushEvent(&release);
    frame();
    ASSERT_EQ(ui.focusedInput(), field);
    EXPECT_TRUE(SDL_IsTextInputActive());

    // h, e-acute, l, l, o as the input method sends them, then editing keys as the keyboard does.
    SDL_Event events[] = {TextInput("h\xC3\xA9llo"),   KeyDown(SDLK_BACKSPACE), KeyDown(SDLK_LEFT, KMOD_LSHIFT),
                          KeyDown(SDLK_x, KMOD_LCTRL), KeyDown(SDLK_HOME),      TextInput("\xE2\x82\xAC")};
    for (SDL_Event& e : events) SDL_PushEvent(&e);
    frame();
    // Backspace removes the o, Shift+Left selects the last l and Ctrl+X cuts it, leaving the h,
    // the accented e and one l. Home then moves the caret to the front, where the last text goes
    // in. The accented e is two bytes but one character to the editor.
    EXPECT_EQ(field->text(),
              "\xE2\x82\xAC"
              "h\xC3\xA9l");
    EXPECT_EQ(backend.platform().clipboard().Get(), "l") << "cut to the desktop clipboard";
    backend.Present(engine);

    SDL_Event escape = KeyDown(SDLK_ESCAPE);
    SDL_PushEvent(&escape);
    frame();
    EXPECT_EQ(ui.focusedInput(), nullptr);
    // Focus is gone after the first frame; this second one gives the backend a turn with no field
    // being edited before SDL's state is checked.
    frame();
    EXPECT_FALSE(SDL_IsTextInputActive()) << "stopped once the edit ended";
}

}  // namespace
}  // namespace platform::sdl::test
