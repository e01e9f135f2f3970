/*
 * Uploads a mesh once into static buffers and draws many instances of it with one call. The
 * constructor records the vertex layout, the index buffer and the per-instance divisors in a
 * vertex array. DrawInstanced then points the instance attributes at a range of the caller's
 * buffer, which it does on each draw because GL ES 3.0 has no base instance parameter.
 */
#include "platform/sdl/GpuMesh.h"

#include <cstddef>
#include <vector>

#include "platform/sdl/Shaders.h"

namespace platform::sdl {

namespace {

// Eight floats without padding, 32 bytes: position at 0, normal at 12, uv at 24. Reordered fields
// are followed through offsetof, but a changed component count also needs its VertexAttribPointer
// call changed.
struct PackedVertex {
    float position[3];
    float normal[3];
    float uv[2];
};

// With a buffer bound to GL_ARRAY_BUFFER, GL reads the pointer argument as a byte offset into it.
const void* Offset(size_t bytes) { return reinterpret_cast<const void*>(bytes); }

}  // namespace

GpuMesh::GpuMesh(const GlApi& gl, const engine::Mesh& mesh) : gl_(gl) {
    std::vector<PackedVertex> packed(mesh.positions.size());
    for (size_t i = 0; i < packed.size(); ++i) {
        const glm::vec3 p = mesh.positions[i];
        // The positions set the vertex count; missing normals point up, missing uvs are zero, and
        // surplus ones are ignored.
        const glm::vec3 n = i < mesh.normals.size() ? mesh.normals[i] : glm::vec3(0, 1, 0);
        const glm::vec2 uv = i < mesh.uvs.size() ? mesh.uvs[i] : glm::vec2(0);
        packed[i] = {{p.x, p.y, p.z}, {n.x, n.y, n.z}, {uv.x, uv.y}};
    }
    indexCount_ = static_cast<GLsizei>(mesh.indices.size());
    gl_.GenVertexArrays(1, &vertexArray_);
    gl_.BindVertexArray(vertexArray_);
    gl_.GenBuffers(1, &vertices_);
    gl_.BindBuffer(GL_ARRAY_BUFFER, vertices_);
    gl_.BufferData(GL_ARRAY_BUFFER, static_cast<GLsizeiptr>(packed.size() * sizeof(PackedVertex)), packed.data(),
                   GL_STATIC_DRAW);
    gl_.GenBuffers(1, &indices_);
    // The element buffer binding is stored in the vertex array, so it has to be made while that is
    // bound.
    gl_.BindBuffer(GL_ELEMENT_ARRAY_BUFFER, indices_);
    gl_.BufferData(GL_ELEMENT_ARRAY_BUFFER, static_cast<GLsizeiptr>(mesh.indices.size() * sizeof(uint32_t)),
                   mesh.indices.data(), GL_STATIC_DRAW);
    const auto stride = static_cast<GLsizei>(sizeof(PackedVertex));
    gl_.EnableVertexAttribArray(shaders::kPosition);
    gl_.VertexAttribPointer(shaders::kPosition, 3, GL_FLOAT, GL_FALSE, stride,
                            Offset(offsetof(PackedVertex, position)));
    gl_.EnableVertexAttribArray(shaders::kNormal);
    gl_.VertexAttribPointer(shaders::kNormal, 3, GL_FLOAT, GL_FALSE, stride, Offset(offsetof(PackedVertex, normal)));
    gl_.EnableVertexAttribArray(shaders::kUv);
    gl_.VertexAttribPointer(shaders::kUv, 2, GL_FLOAT, GL_FALSE, stride, Offset(offsetof(PackedVertex, uv)));
    // Divisor 1 advances these attributes once per instance instead of once per vertex. The loop
    // relies on the world columns being numbered between kColour and kUvTransform; their pointers
    // are set in DrawInstanced.
    for (GLuint a = shaders::kColour; a <= shaders::kUvTransform; ++a) {
        gl_.EnableVertexAttribArray(a);
        gl_.VertexAttribDivisor(a, 1);
    }
    // Left bound, the vertex array would take on the next element buffer bound elsewhere.
    gl_.BindVertexArray(0);
}

GpuMesh::~GpuMesh() {
    gl_.DeleteVertexArrays(1, &vertexArray_);
    gl_.DeleteBuffers(1, &vertices_);
    gl_.DeleteBuffers(1, &indices_);
}

// To start at instance n, byteOffset is n * sizeof(MeshInstance), and the buffer must hold count
// instances from there.
void GpuMesh::DrawInstanced(GLuint instanceBuffer, size_t byteOffset, GLsizei count) const {
    gl_.BindVertexArray(vertexArray_);
    gl_.BindBuffer(GL_ARRAY_BUFFER, instanceBuffer);
    const auto stride = static_cast<GLsizei>(sizeof(MeshInstance));
    gl_.VertexAttribPointer(shaders::kColour, 4, GL_FLOAT, GL_FALSE, stride,
                            Offset(byteOffset + offsetof(MeshInstance, colour)));
    // The matrix goes in as four vec4 attributes; column 2 starts 2 * 4 * 4 = 32 bytes into world.
    for (GLuint column = 0; column < 4; ++column) {
        gl_.VertexAttribPointer(shaders::kWorld + column, 4, GL_FLOAT, GL_FALSE, stride,
                                Offset(byteOffset + offsetof(MeshInstance, world) + column * 4 * sizeof(float)));
    }
    gl_.VertexAttribPointer(shaders::kUvTransform, 4, GL_FLOAT, GL_FALSE, stride,
                            Offset(byteOffset + offsetof(MeshInstance, uvTransform)));
    gl_.DrawElementsInstanced(GL_TRIANGLES, indexCount_, GL_UNSIGNED_INT, nullptr, count);
    gl_.BindVertexArray(0);
}

}  // namespace platform::sdl
