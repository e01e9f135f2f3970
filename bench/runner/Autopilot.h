#pragma once
#include <vector>

#include <glm/glm.hpp>

#include "engine/core/Input.h"

// Steers the hippo along a plan of road stretches the way a player does, with one finger on the
// in-game screen's touch surface: pressed in the middle and dragged a sixth of the screen width to
// the side (a 45-degree turn) while the hippo is off the stretch's lane, lifted once it is on it.
class Autopilot {
public:
    // From z = fromZ on (the legs in rising z), keep to x.
    struct Leg {
        float fromZ = 0.0f;
        float x = 0.0f;
    };

    explicit Autopilot(std::vector<Leg> plan) : plan_(std::move(plan)) {}

    // Pushes this frame's pointer event, if one is due, for a hippo at `position`.
    void Step(engine::Input& input, const glm::vec3& position);

private:
    float LaneAt(float z) const;

    std::vector<Leg> plan_;
    int pressedToward_ = 0;  // -1 left, +1 right, 0 lifted
    bool dragged_ = false;
};
