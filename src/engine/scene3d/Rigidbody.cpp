#include "engine/scene3d/Rigidbody.h"

#include "engine/scene3d/PhysicsSystem.h"

namespace engine {

void Rigidbody::OnEnable() {
    if (PhysicsSystem* physics = PhysicsSystem::Find()) physics->AddBody(*this);
}

void Rigidbody::OnDisable() {
    if (physics_) physics_->RemoveBody(*this);
}

}  // namespace engine
