#pragma once
#include <cstddef>

#include <glm/glm.hpp>

#include "engine/core/Component.h"
#include "engine/json/Field.h"
#include "engine/scene3d/Material.h"
#include "engine/scene3d/Mesh.h"
#include "engine/scene3d/Scene3dCodecs.h"

namespace engine {

class RenderWorld;

// Draws a primitive mesh with a material while live and visible. The unit mesh is sized by `size` and
// moved by `center` in the object's space (as a box collider is), so an object can carry a road-long
// mesh without scaling the children placed on it. The material is either shared
// (a material resource several renderers use: sharedMaterial / SetSharedMaterial) or this
// renderer's own copy, made on the first call of material(), so changing it leaves the others be.
class MeshRenderer : public Component {
public:
    ENGINE_COMPONENT(MeshRenderer)

    PrimitiveMesh mesh = PrimitiveMesh::Box;
    bool visible = true;
    glm::vec3 center{0.0f};
    glm::vec3 size{1.0f};

    static constexpr auto Fields() {
        return json::Fields(json::Field("mesh", &MeshRenderer::mesh), json::Field("material", &MeshRenderer::material_),
                            json::Field("visible", &MeshRenderer::visible),
                            json::Field("center", &MeshRenderer::center), json::Field("size", &MeshRenderer::size));
    }

    // Mesh space to world space: the object's transform after the mesh's own placement.
    glm::mat4 MeshToWorld() const;

    // The material as set (possibly shared with other renderers); may be none.
    const MaterialRef& sharedMaterial() const { return material_; }
    // Uses this material as it is, shared with whoever else holds it.
    void SetSharedMaterial(MaterialRef material);
    // This renderer's own material: a copy of the shared one (or a default one) on the first call.
    Material& material();
    [[nodiscard]] bool ownsMaterial() const { return ownsMaterial_; }

protected:
    void OnEnable() override;
    void OnDisable() override;

private:
    friend class RenderWorld;
    MaterialRef material_;
    bool ownsMaterial_ = false;
    RenderWorld* world_ = nullptr;
    size_t slot_ = 0;
};

}  // namespace engine
