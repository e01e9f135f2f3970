/*
 * Supplies view and projection matrices and registers live cameras with the RenderWorld, whose
 * list Main() searches.
 */
#include "engine/scene3d/Camera.h"

#include <algorithm>
#include <cmath>

#include <glm/gtc/matrix_transform.hpp>

#include "engine/core/Engine.h"
#include "engine/core/Transform.h"
#include "engine/scene3d/RenderWorld.h"

namespace engine {

Camera* Camera::Main() {
    RenderWorld* world = Current<RenderWorld>();
    if (!world) return nullptr;
    for (Camera* c : world->cameras()) {
        if (c->isMain) return c;
    }
    return nullptr;
}

glm::mat4 Camera::ViewMatrix() const {
    const Transform& t = transform();
    // Our forward is +z; GL's view looks down -z, hence the mirror.
    const glm::mat4 mirror = glm::scale(glm::mat4(1.0f), glm::vec3(1, 1, -1));
    // Undoes position, then rotation, then flips z: a point one unit ahead of an unrotated camera
    // ends at z = -1. The conjugate is the inverse for a unit quaternion.
    return mirror * glm::mat4_cast(glm::conjugate(t.rotation())) * glm::translate(glm::mat4(1.0f), -t.position());
}

glm::mat4 Camera::ProjectionMatrix(float aspect) const {
    const float safeAspect = std::isfinite(aspect) && aspect > 0.0f ? aspect : 1.0f;
    const float fov = std::clamp(std::isfinite(fieldOfView) ? fieldOfView : 60.0f, 1.0f, 179.0f);
    const float nearPlane = std::isfinite(nearClipPlane) && nearClipPlane > 0.0f ? nearClipPlane : 0.01f;
    // Keeps far beyond near: with near 0.3 and far 0.1, far becomes 1000.3.
    const float farPlane = std::isfinite(farClipPlane) && farClipPlane > nearPlane ? farClipPlane : nearPlane + 1000.0f;
    return glm::perspective(glm::radians(fov), safeAspect, nearPlane, farPlane);
}

void Camera::OnEnable() {
    if (RenderWorld* world = Current<RenderWorld>()) world->Add(*this);
}

void Camera::OnDisable() {
    // world_ is null when no world took the camera in.
    if (world_) world_->Remove(*this);
}

}  // namespace engine
