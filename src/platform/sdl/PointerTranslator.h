#pragma once
#include <SDL_events.h>
#include <cstdint>
#include <glm/vec2.hpp>
#include <map>
#include <optional>

#include "engine/core/Input.h"

namespace platform::sdl {

// Turns SDL mouse, touch and window events into the engine's pointer events in window pixels
// (origin top-left). The mouse is pointer 0; each finger down gets the lowest free id from 1. The
// mouse wheel becomes a wheel event at the mouse, in steps (y up, x right).
class PointerTranslator {
public:
    // The pointer event an SDL event means, if any. windowSize scales normalised touch coordinates.
    std::optional<engine::PointerEvent> Translate(const SDL_Event& event, glm::ivec2 windowSize);

private:
    std::optional<engine::PointerEvent> Wheel(const SDL_MouseWheelEvent& wheel);
    int FingerId(SDL_FingerID finger, bool allocate);
    bool IdTaken(int id) const;

    std::map<SDL_FingerID, int> fingers_;
    glm::vec2 lastMouse_{0.0f};
};

}  // namespace platform::sdl
