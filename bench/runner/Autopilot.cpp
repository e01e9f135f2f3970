/*
 * Turns the hippo's distance from its planned lane into a press, a drag and a lift, at most one
 * pointer event per call. The state kept between calls tells which of the three is due.
 */
#include "Autopilot.h"

#include <cmath>

namespace {
// The hippo slides about 0.6 units on while it straightens after the lift.
constexpr float kLiftAhead = 0.6f;
constexpr float kScreenY = 0.55f;  // of the screen height, below the middle
}  // namespace

// The last leg already reached wins, so legs out of order would pick the wrong lane; before the
// first leg the lane is 0.
float Autopilot::LaneAt(float z) const {
    float x = 0.0f;
    for (const Leg& leg : plan_) {
        if (z >= leg.fromZ) x = leg.x;
    }
    return x;
}

void Autopilot::Step(engine::Input& input, const glm::vec3& position) {
    const glm::vec2 screen = glm::vec2(input.screenSize());
    const glm::vec2 middle{screen.x * 0.5f, screen.y * kScreenY};
    const float off = LaneAt(position.z) - position.x;
    if (pressedToward_ == 0) {
        if (std::abs(off) <= kLiftAhead) return;
        pressedToward_ = off > 0.0f ? 1 : -1;
        dragged_ = false;
        input.Push({engine::PointerEvent::Type::Press, middle, 0});
        return;
    }
    const glm::vec2 dragged{middle.x + static_cast<float>(pressedToward_) * screen.x / 6.0f, middle.y};
    if (!dragged_) {
        dragged_ = true;
        input.Push({engine::PointerEvent::Type::Move, dragged, 0});
        return;
    }
    // The product is the distance left in the drag's direction; it turns negative past the lane,
    // so overshooting lifts too.
    if (off * static_cast<float>(pressedToward_) <= kLiftAhead) {
        pressedToward_ = 0;
        input.Push({engine::PointerEvent::Type::Release, dragged, 0});
    }
}
