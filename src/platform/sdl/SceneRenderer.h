#pragma once
#include <array>
#include <memory>
#include <vector>

#include "engine/scene3d/Scene3dDrawList.h"
#include "platform/sdl/GpuMesh.h"
#include "platform/sdl/ShaderProgram.h"
#include "platform/sdl/DepthOccluders.h"
#include "platform/sdl/TextureCache.h"

namespace platform::sdl {

// Draws the 3D draw list for one camera: its clear (sky, colour, depth), then opaque meshes batched
// by mesh and texture into instanced draws, then transparent ones by their materials' sort order
// and back to front.
class SceneRenderer {
public:
    // None, with a log line, when a shader does not build.
    static std::unique_ptr<SceneRenderer> Create(const GlApi& gl, TextureCache& textures);
    ~SceneRenderer();

    // Whatever the camera clears, the occluders are written after it.
    void DrawCamera(const engine::Scene3dDrawList& list, const engine::DrawCamera& camera,
                    const DepthOccluders& occluders);
    // Draw calls issued since the last call (the benchmark reports them).
    int TakeDrawCalls();

private:
    SceneRenderer(const GlApi& gl, TextureCache& textures) : gl_(gl), textures_(textures) {}

    struct Batch {
        engine::PrimitiveMesh mesh;
        GLuint texture;
        size_t first;  // index into instances_
        GLsizei count;
    };
    const ShaderProgram* SkyProgram(bool pictured);
    void DrawSky(const engine::Scene3dEnvironment& env, const engine::DrawCamera& camera);
    void CollectBatches(const engine::Scene3dDrawList& list, const engine::DrawCamera& camera, bool transparent);
    void DrawMeshes(const engine::Scene3dEnvironment& env, const engine::DrawCamera& camera, size_t firstTransparent);
    const ShaderProgram* MeshProgram(bool textured);
    void UseMeshProgram(const ShaderProgram& program, const engine::Scene3dEnvironment& env,
                        const engine::DrawCamera& camera);
    void DrawBatches(const engine::Scene3dEnvironment& env, const engine::DrawCamera& camera, size_t first,
                     size_t last);

    const GlApi& gl_;
    TextureCache& textures_;
    std::unique_ptr<ShaderProgram> mesh_;
    std::unique_ptr<ShaderProgram> texturedMesh_;
    bool texturedMeshFailed_ = false;
    std::unique_ptr<ShaderProgram> sky_;
    std::unique_ptr<ShaderProgram> skyPicture_;
    bool skyPictureFailed_ = false;
    std::array<std::unique_ptr<GpuMesh>, engine::kPrimitiveMeshCount> meshes_;
    GLuint instanceBuffer_ = 0;
    GLuint emptyVertexArray_ = 0;
    std::vector<MeshInstance> instances_;
    std::vector<Batch> batches_;
    std::vector<size_t> order_;
    std::vector<float> keys_;
    int drawCalls_ = 0;
};

}  // namespace platform::sdl
