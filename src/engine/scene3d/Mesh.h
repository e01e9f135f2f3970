#pragma once
#include <cstddef>
#include <cstdint>
#include <optional>
#include <string_view>
#include <vector>

#include <glm/glm.hpp>

namespace engine {

enum class PrimitiveMesh : uint8_t { Box, Plane, Cylinder, Sphere, Quad, LowCylinder, LowSphere };
inline constexpr size_t kPrimitiveMeshCount = 7;

std::string_view ToString(PrimitiveMesh kind);
[[nodiscard]] std::optional<PrimitiveMesh> ParsePrimitiveMesh(std::string_view name);

// Triangle mesh data, unit-sized and centred on the origin: Box 1 x 1 x 1; Plane 1 x 1 in x-z facing
// +y; Quad 1 x 1 in x-y facing -z (towards a camera looking along +z); Cylinder along y, height 1,
// diameter 1; Sphere diameter 1. LowCylinder and LowSphere are the same shapes with a fraction of the
// triangles (12 sides; 8 rings of 12), for small or many things: a software rasteriser pays for
// every triangle of a scene's trees and pebbles. Triangles wind counter-clockwise as seen from outside on screen
// (the front faces of GL's default), UVs run 0..1 per face, upright as seen from outside.
struct Mesh {
    std::vector<glm::vec3> positions;
    std::vector<glm::vec3> normals;
    std::vector<glm::vec2> uvs;
    std::vector<uint32_t> indices;

    // Built once per kind; the renderer uploads it once.
    static const Mesh& Primitive(PrimitiveMesh kind);
};

}  // namespace engine
