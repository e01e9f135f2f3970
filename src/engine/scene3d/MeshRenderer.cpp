#include "engine/scene3d/MeshRenderer.h"

#include <glm/gtc/matrix_transform.hpp>

#include "engine/core/Object.h"
#include "engine/scene3d/RenderWorld.h"

namespace engine {

void MeshRenderer::SetSharedMaterial(MaterialRef material) {
    material_ = std::move(material);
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
    const glm::mat4 world = transform().localToWorld();
    if (center == glm::vec3(0.0f) && size == glm::vec3(1.0f)) return world;
    return glm::scale(glm::translate(world, center), size);
}

void MeshRenderer::OnEnable() {
    if (RenderWorld* world = RenderWorld::Find()) world->Add(*this);
}

void MeshRenderer::OnDisable() {
    if (world_) world_->Remove(*this);
}

}  // namespace engine
