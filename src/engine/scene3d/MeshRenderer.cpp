/*
 * Places a primitive mesh in the world and manages whether its material is shared or its own.
 * Enabling registers with the current RenderWorld, while disabling uses the stored world_ instead
 * of looking up the current one again.
 */
#include "engine/scene3d/MeshRenderer.h"

#include "engine/core/Engine.h"
#include "engine/core/Transform.h"
#include "engine/scene3d/RenderWorld.h"

namespace engine {

void MeshRenderer::SetSharedMaterial(MaterialRef material) {
    material_ = std::move(material);
    // Dropping ownership makes the next material() call copy this one instead of changing it for
    // everyone.
    ownsMaterial_ = false;
}

Material& MeshRenderer::material() {
    if (!ownsMaterial_ || !material_) {
        material_ = material_ ? std::make_shared<Material>(*material_) : std::make_shared<Material>();
        material_->resourcePath.clear();  // a copy is no longer the resource
        ownsMaterial_ = true;
    }
    return *material_;
}

glm::mat4 MeshRenderer::MeshToWorld() const {
    glm::mat4 world = transform().localToWorld();
    // translate(center) * scale(size), applied in object space
    world[3] += world[0] * center.x + world[1] * center.y + world[2] * center.z;
    // The axes are scaled only after the centre has moved along them; done first, a center.x of 2
    // with a size.x of 10 would shift the mesh by 20.
    world[0] *= size.x;
    world[1] *= size.y;
    world[2] *= size.z;
    return world;
}

void MeshRenderer::OnEnable() {
    if (RenderWorld* world = Current<RenderWorld>()) world->Add(*this);
}

void MeshRenderer::OnDisable() {
    if (world_) world_->Remove(*this);
}

}  // namespace engine
