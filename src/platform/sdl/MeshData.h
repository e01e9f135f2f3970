#pragma once
#include <cstdint>
#include <glm/vec2.hpp>
#include <glm/vec3.hpp>
#include <vector>

namespace platform::sdl {

struct MeshVertex {
    glm::vec3 position;
    glm::vec3 normal;
    glm::vec2 uv;
};

// Triangles with counter-clockwise front faces seen from outside.
struct MeshData {
    std::vector<MeshVertex> vertices;
    std::vector<uint16_t> indices;
};

// The built-in primitive shapes, centred on the origin: cube of side 1, sphere of diameter 1,
// cylinder and capsule of height 2 and diameter 1 along y, plane of 10 x 10 facing +y, quad of 1 x 1 facing -z.
MeshData MakeCube();
MeshData MakeSphere(int rings = 16, int segments = 24);
MeshData MakeCylinder(int segments = 24);
MeshData MakeCapsule(int rings = 8, int segments = 24);
MeshData MakePlane();
MeshData MakeQuad();

}  // namespace platform::sdl
