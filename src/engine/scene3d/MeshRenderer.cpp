#include "engine/scene3d/MeshRenderer.h"

#include "engine/core/Engine.h"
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

void MeshRenderer::OnEnable() {
    if (RenderWorld* world = Current<RenderWorld>()) world->Add(*this);
}

void MeshRenderer::OnDisable() {
    if (world_) world_->Remove(*this);
}

}  // namespace engine
