#pragma once
#include <glm/vec2.hpp>

namespace engine {

// One routed pointer event, in screen pixels (top-left origin, y down).
struct PointerData {
    glm::vec2 position{0.0f};
    glm::vec2 pressPosition{0.0f};
    glm::vec2 delta{0.0f};  // since the previous event of this press
    int pointerId = 0;
};

// Implemented by components that take pointer input. A press goes to the first live component
// implementing this on the topmost raycast target under the pointer or on its ancestors; that
// component then gets the drags, the exit (the pointer left its rectangle or the window) and the
// release of the press, and a click when the release lands on it again.
class PointerHandler {
public:
    virtual ~PointerHandler() = default;
    virtual void OnPointerDown(const PointerData&) {}
    virtual void OnPointerUp(const PointerData&) {}
    virtual void OnPointerClick(const PointerData&) {}
    virtual void OnPointerExit(const PointerData&) {}
    virtual void OnDrag(const PointerData&) {}
};

}  // namespace engine
