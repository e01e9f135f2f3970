#pragma once
#include <memory>
#include <vector>

#include <glm/glm.hpp>

#include "engine/core/Color.h"
#include "engine/scene3d/Camera.h"
#include "engine/scene3d/Material.h"
#include "engine/scene3d/Mesh.h"
#include "engine/scene3d/ViewFrustum.h"

namespace engine {

class RenderWorld;

// One camera's view, in GL conventions (view looks down -z, clip space -1..1).
struct DrawCamera {
    glm::mat4 view{1.0f};
    glm::mat4 projection{1.0f};
    glm::vec3 position{0.0f};
    CameraClear clearFlags = CameraClear::Skybox;
    Color backgroundColor = Color::Black();
};

// One mesh to draw with every camera. The material is never none (a white one stands in); tint
// multiplies its colour, so particles can fade without a material each.
struct DrawItem {
    PrimitiveMesh mesh = PrimitiveMesh::Box;
    glm::mat4 world{1.0f};
    std::shared_ptr<const Material> material;
    Color tint = Color::White();
};

// Fog, light and sky resolved from the scene's RenderSettings (defaults when there is none).
struct Scene3dEnvironment {
    bool fog = false;
    Color fogColor;
    float fogStart = 0.0f;
    float fogEnd = 300.0f;
    glm::vec3 sunDirection{0.0f, -1.0f, 0.0f};  // unit, where the light travels
    Color sunColor;
    float sunIntensity = 1.0f;
    Color ambient;
    Color skyTop;
    Color skyHorizon;
    PictureRef skyTexture;
};

// What the desktop renderer draws in a frame: the cameras in depth order and the live visible
// renderers and particles that some camera may see, opaque ones first, then the transparent ones
// (to be sorted by the renderer per camera). What lies wholly outside every camera's view is left
// out: a level is long and most of it is behind or beyond the camera. Without a camera nothing is
// left out.
struct Scene3dDrawList {
    std::vector<DrawCamera> cameras;
    std::vector<DrawItem> items;
    Scene3dEnvironment environment;

    // Rebuilds from a world for a width / height aspect, keeping the vectors' capacity.
    // No world gives an empty list with the default environment.
    void Build(const RenderWorld* world, float aspect);

private:
    bool Seen(const glm::mat4& meshToWorld) const;

    std::vector<ViewFrustum> frusta_;
};

}  // namespace engine
