/*
 * Computes a collider's world box and joins or leaves the physics system as the component is
 * enabled or disabled.
 */
#include "engine/scene3d/BoxCollider.h"

#include <glm/gtc/matrix_transform.hpp>

#include "engine/core/Engine.h"
#include "engine/core/Object.h"
#include "engine/scene3d/PhysicsSystem.h"

namespace engine {

OrientedBox BoxCollider::WorldBox() const {
    // Translating before scaling keeps center unaffected by size.
    glm::mat4 m = glm::translate(transform().localToWorld(), center);
    return OrientedBox::FromMatrix(glm::scale(m, size));
}

void BoxCollider::OnEnable() {
    if (PhysicsSystem* physics = Current<PhysicsSystem>()) physics->Add(*this);
}

void BoxCollider::OnDisable() {
    if (physics_) physics_->Remove(*this);
}

}  // namespace engine
