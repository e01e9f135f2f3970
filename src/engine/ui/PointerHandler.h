#pragma once
#include <optional>

#include <glm/vec2.hpp>

namespace engine {

// One routed pointer event, in screen pixels (top-left origin, y down).
struct PointerData {
    glm::vec2 position{0.0f};
    glm::vec2 pressPosition{0.0f};
    glm::vec2 delta{0.0f};  // since the previous event of this press
    int pointerId = 0;
    glm::vec2 scrollDelta{0.0f};  // wheel steps: y up (away from the user), x right
};

// Implemented by components that take pointer input. A press goes to the first live component
// implementing this on the topmost raycast target under the pointer or on its ancestors; that
// component then gets the drags, the exit (the pointer left its rectangle or the window) and the
// release of the press, and a click when the release lands on it again.
//
// A handler may take drags from the handlers below it (a scroll view from the buttons in its list):
// a press on one of them that moves farther than its ChildDragThreshold from where it began is
// handed over to the nearest such handler above. The one pressed gets its exit and release and no
// click; the taker gets OnBeginDrag, then the drags and the release of the press.
//
// The mouse wheel goes to the nearest handler that TakesWheel at or above the topmost raycast target
// under the pointer.
class PointerHandler {
public:
    virtual ~PointerHandler() = default;
    virtual void OnPointerDown(const PointerData&) {}
    virtual void OnPointerUp(const PointerData&) {}
    virtual void OnPointerClick(const PointerData&) {}
    virtual void OnPointerExit(const PointerData&) {}
    virtual void OnDrag(const PointerData&) {}

    // Canvas units a press below must move before its drag is handed to this one; none: takes none.
    [[nodiscard]] virtual std::optional<float> ChildDragThreshold() const { return std::nullopt; }
    // A press that began below was handed over; data.pressPosition is where it began.
    virtual void OnBeginDrag(const PointerData&) {}

    [[nodiscard]] virtual bool TakesWheel() const { return false; }
    virtual void OnScroll(const PointerData&) {}
};

}  // namespace engine
