/*
 * Adds rate times frame time to the object's local rotation on each update.
 */
#include "engine/scene3d/Spinner.h"

#include <cmath>

#include <glm/gtc/quaternion.hpp>

#include "engine/core/Object.h"
#include "engine/core/Time.h"

namespace engine {

void Spinner::Update() {
    const float length = glm::length(axis);
    // Negated so that a NaN length is refused too.
    if (!(length > 1e-6f) || !std::isfinite(length)) return;
    const glm::quat turn = glm::angleAxis(glm::radians(degreesPerSecond * Time::deltaTime()), axis / length);
    Transform& t = transform();
    t.SetLocalRotation(t.localRotation() * turn);
}

}  // namespace engine
