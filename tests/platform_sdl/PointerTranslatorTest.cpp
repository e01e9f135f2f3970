/*
 * Runs SDL mouse, touch, wheel and window events through a PointerTranslator and checks the engine
 * pointer events that come out. Mouse positions are already pixels, while finger positions are
 * fractions to be scaled by the window size. The translator remembers the last mouse position and
 * the fingers that are down, so the steps of the first test form one sequence and their order
 * matters.
 */
#include <gtest/gtest.h>

#include <SDL_touch.h>

#include "platform/sdl/PointerTranslator.h"

using namespace platform::sdl;
using engine::PointerEvent;

namespace {

// Motion and button events keep their fields in different members of the SDL_Event union, so the
// position must go into the one that matches the type.
SDL_Event Mouse(Uint32 type, int x, int y, Uint32 which = 0) {
    SDL_Event e{};
    e.type = type;
    if (type == SDL_MOUSEMOTION) {
        e.motion.x = x;
        e.motion.y = y;
        e.motion.which = which;
    } else {
        e.button.x = x;
        e.button.y = y;
        e.button.button = SDL_BUTTON_LEFT;
        e.button.which = which;
    }
    return e;
}

// Takes x and y as fractions of the window: 0.5 and 0.25 in a 540 x 960 window become the pixel
// (270, 240).
SDL_Event Finger(Uint32 type, SDL_FingerID id, float x, float y) {
    SDL_Event e{};
    e.type = type;
    e.tfinger.fingerId = id;
    e.tfinger.x = x;
    e.tfinger.y = y;
    return e;
}

// This event carries no position, so the Exit it produces has to reuse the last mouse position,
// (31, 41) in the steps below.
SDL_Event Leave() {
    SDL_Event e{};
    e.type = SDL_WINDOWEVENT;
    e.window.event = SDL_WINDOWEVENT_LEAVE;
    return e;
}

}  // namespace

TEST(PointerTranslator, MouseAndTouchBecomePointerEventsInWindowPixels) {
    const glm::ivec2 window{540, 960};
    struct Step {
        SDL_Event event;
        bool produces;
        PointerEvent::Type type;
        glm::vec2 position;
        int pointer;
    };
    // Pointer 0 is the mouse, and fingers get the lowest free number from 1. Finger 77 gets 1 and
    // 99 gets 2; once 77 lifts, finger 5 takes 1 while 99 still holds 2.
    const Step steps[] = {
        {Mouse(SDL_MOUSEBUTTONDOWN, 10, 20), true, PointerEvent::Type::Press, {10, 20}, 0},
        {Mouse(SDL_MOUSEMOTION, 30, 40), true, PointerEvent::Type::Move, {30, 40}, 0},
        {Mouse(SDL_MOUSEBUTTONUP, 31, 41), true, PointerEvent::Type::Release, {31, 41}, 0},
        {Leave(), true, PointerEvent::Type::Exit, {31, 41}, 0},
        // Touch arrives twice from SDL: as touch and as a synthetic mouse click; only the touch counts.
        {Mouse(SDL_MOUSEBUTTONDOWN, 270, 480, SDL_TOUCH_MOUSEID), false, {}, {}, 0},
        {Finger(SDL_FINGERDOWN, 77, 0.5f, 0.25f), true, PointerEvent::Type::Press, {270, 240}, 1},
        {Finger(SDL_FINGERDOWN, 99, 0.1f, 0.1f), true, PointerEvent::Type::Press, {54, 96}, 2},
        {Finger(SDL_FINGERMOTION, 77, 1.0f, 1.0f), true, PointerEvent::Type::Move, {540, 960}, 1},
        {Finger(SDL_FINGERUP, 77, 1.0f, 1.0f), true, PointerEvent::Type::Release, {540, 960}, 1},
        // The freed id is reused by the next finger.
        {Finger(SDL_FINGERDOWN, 5, 0.0f, 0.0f), true, PointerEvent::Type::Press, {0, 0}, 1},
        // A finger never seen going down (it started outside the window) is ignored.
        {Finger(SDL_FINGERMOTION, 1234, 0.3f, 0.3f), false, {}, {}, 0},
    };
    PointerTranslator translator;
    int index = 0;
    for (const Step& step : steps) {
        auto result = translator.Translate(step.event, window);
        ASSERT_EQ(result.has_value(), step.produces) << "step " << index;
        // For a step that produces nothing, the remaining columns are only fillers and are not
        // compared.
        if (step.produces) {
            EXPECT_EQ(result->type, step.type) << "step " << index;
            EXPECT_EQ(result->position, step.position) << "step " << index;
            EXPECT_EQ(result->pointerId, step.pointer) << "step " << index;
        }
        ++index;
    }
}

TEST(PointerTranslator, TheWheelBecomesStepsAtTheMouse) {
    auto wheel = [](float x, float y, Uint32 direction, Uint32 which = 0) {
        SDL_Event e{};
        e.type = SDL_MOUSEWHEEL;
        e.wheel.preciseX = x;
        e.wheel.preciseY = y;
        e.wheel.direction = direction;
        e.wheel.which = which;
        e.wheel.mouseX = 100;
        e.wheel.mouseY = 200;
        return e;
    };
    PointerTranslator translator;
    const glm::ivec2 window{540, 960};
    auto up = translator.Translate(wheel(0, 1.5f, SDL_MOUSEWHEEL_NORMAL), window);
    ASSERT_TRUE(up.has_value());
    EXPECT_EQ(up->type, PointerEvent::Type::Wheel);
    // This translator has seen no mouse motion, so the position can only come from the wheel event
    // itself.
    EXPECT_EQ(up->position, glm::vec2(100, 200));
    EXPECT_EQ(up->scrollDelta, glm::vec2(0, 1.5f));
    auto flipped = translator.Translate(wheel(1, -1, SDL_MOUSEWHEEL_FLIPPED), window);
    ASSERT_TRUE(flipped.has_value());
    // A flipped direction reverses both axes, so (1, -1) becomes (-1, 1).
    EXPECT_EQ(flipped->scrollDelta, glm::vec2(-1, 1));
    // A wheel event that SDL made from touch is dropped, like the synthetic click above.
    EXPECT_FALSE(translator.Translate(wheel(0, 1, SDL_MOUSEWHEEL_NORMAL, SDL_TOUCH_MOUSEID), window));
    // A wheel event without movement on either axis gives no pointer event.
    EXPECT_FALSE(translator.Translate(wheel(0, 0, SDL_MOUSEWHEEL_NORMAL), window));
}
