/*
 * Adds the body to the current engine's PhysicsSystem, if any, on enable and removes it on
 * disable.
 */
#include "engine/scene3d/Rigidbody.h"

#include "engine/core/Engine.h"
#include "engine/scene3d/PhysicsSystem.h"

namespace engine {

void Rigidbody::OnEnable() {
    if (PhysicsSystem* physics = Current<PhysicsSystem>()) physics->AddBody(*this);
}

void Rigidbody::OnDisable() {
    if (physics_) physics_->RemoveBody(*this);
}

}  // namespace engine
