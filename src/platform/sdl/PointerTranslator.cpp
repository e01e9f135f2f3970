/*
 * Translates SDL mouse, touch, wheel and window-leave events into pointer events. Two pieces of
 * state last between calls: the map from SDL fingers to small ids, filled on finger down and
 * emptied on finger up, and the last mouse position, which is reused when the pointer leaves the
 * window.
 */
#include "platform/sdl/PointerTranslator.h"

#include <SDL_touch.h>

namespace platform::sdl {

using engine::PointerEvent;

bool PointerTranslator::IdTaken(int id) const {
    for (const auto& [finger, used] : fingers_) {
        if (used == id) return true;
    }
    return false;
}

// Ids are reused: with fingers 1 and 2 down, lifting the first frees 1, and the next finger down
// gets 1 while the other keeps 2.
int PointerTranslator::FingerId(SDL_FingerID finger, bool allocate) {
    auto it = fingers_.find(finger);
    if (it != fingers_.end()) return it->second;
    // A move or release of a finger whose press was not seen has no id, and Translate drops it.
    if (!allocate) return -1;
    int id = 1;
    while (IdTaken(id)) ++id;
    fingers_[finger] = id;
    return id;
}

std::optional<PointerEvent> PointerTranslator::Wheel(const SDL_MouseWheelEvent& wheel) {
    if (wheel.which == SDL_TOUCH_MOUSEID) return std::nullopt;
    // Natural scrolling reports the steps turned the other way round.
    const float sign = wheel.direction == SDL_MOUSEWHEEL_FLIPPED ? -1.0f : 1.0f;
    const glm::vec2 steps{wheel.preciseX * sign, wheel.preciseY * sign};
    if (steps == glm::vec2(0.0f)) return std::nullopt;
    // Kept as the mouse position too, so a later Exit reports where the wheel was turned.
    lastMouse_ = {static_cast<float>(wheel.mouseX), static_cast<float>(wheel.mouseY)};
    return PointerEvent{PointerEvent::Type::Wheel, lastMouse_, 0, steps};
}

std::optional<PointerEvent> PointerTranslator::Translate(const SDL_Event& event, glm::ivec2 windowSize) {
    switch (event.type) {
        case SDL_MOUSEBUTTONDOWN:
        case SDL_MOUSEBUTTONUP: {
            // SDL also reports touches as mouse clicks; the touch events already carry them.
            if (event.button.which == SDL_TOUCH_MOUSEID || event.button.button != SDL_BUTTON_LEFT) return std::nullopt;
            lastMouse_ = {static_cast<float>(event.button.x), static_cast<float>(event.button.y)};
            auto type = event.type == SDL_MOUSEBUTTONDOWN ? PointerEvent::Type::Press : PointerEvent::Type::Release;
            return PointerEvent{type, lastMouse_, 0};
        }
        case SDL_MOUSEMOTION:
            if (event.motion.which == SDL_TOUCH_MOUSEID) return std::nullopt;
            lastMouse_ = {static_cast<float>(event.motion.x), static_cast<float>(event.motion.y)};
            return PointerEvent{PointerEvent::Type::Move, lastMouse_, 0};
        case SDL_FINGERDOWN:
        case SDL_FINGERMOTION:
        case SDL_FINGERUP: {
            // Touch coordinates are fractions of the window: x 0.25 in a window 800 wide gives
            // 200.
            const glm::vec2 position{event.tfinger.x * static_cast<float>(windowSize.x),
                                     event.tfinger.y * static_cast<float>(windowSize.y)};
            const int id = FingerId(event.tfinger.fingerId, event.type == SDL_FINGERDOWN);
            if (id < 0) return std::nullopt;
            // The id was read above, so the release still carries it although the finger is
            // forgotten here.
            if (event.type == SDL_FINGERUP) fingers_.erase(event.tfinger.fingerId);
            auto type = event.type == SDL_FINGERDOWN ? PointerEvent::Type::Press
                        : event.type == SDL_FINGERUP ? PointerEvent::Type::Release
                                                     : PointerEvent::Type::Move;
            return PointerEvent{type, position, id};
        }
        case SDL_MOUSEWHEEL: return Wheel(event.wheel);
        case SDL_WINDOWEVENT:
            // The leave event has no position of its own, so the last known mouse position stands
            // in.
            if (event.window.event == SDL_WINDOWEVENT_LEAVE)
                return PointerEvent{PointerEvent::Type::Exit, lastMouse_, 0};
            return std::nullopt;
        default: return std::nullopt;
    }
}

}  // namespace platform::sdl
