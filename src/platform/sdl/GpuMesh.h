#pragma once
#include "engine/scene3d/Mesh.h"
#include "platform/sdl/GlApi.h"

namespace platform::sdl {

// One mesh's vertices and indices on the GPU, in a vertex array whose per-instance attributes are
// pointed at an instance buffer for each draw.
class GpuMesh {
public:
    GpuMesh(const GlApi& gl, const engine::Mesh& mesh);
    ~GpuMesh();
    GpuMesh(const GpuMesh&) = delete;
    GpuMesh& operator=(const GpuMesh&) = delete;

    // Draws count instances whose data starts at byte offset in the bound instance buffer.
    void DrawInstanced(GLuint instanceBuffer, size_t byteOffset, GLsizei count) const;

private:
    const GlApi& gl_;
    GLuint vertexArray_ = 0;
    GLuint vertices_ = 0;
    GLuint indices_ = 0;
    GLsizei indexCount_ = 0;
};

// The per-instance data of a mesh draw.
struct MeshInstance {
    float world[16];
    float colour[4];
    float uvTransform[4];  // scale xy, offset zw
};

}  // namespace platform::sdl
