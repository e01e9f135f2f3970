/*
 * Builds the primitive meshes from formulas and hands them out by kind. Flat shapes are made of
 * AddFace squares, a cylinder is a side wall plus two caps, and a sphere is a grid of latitude
 * rings. Each step appends its vertices before the indices that refer to them. Both kNames and the
 * array in Mesh::Primitive are indexed by the enum's number, so a new kind must take the same
 * place in all three.
 */
#include "engine/scene3d/Mesh.h"

#include <array>
#include <cmath>

#include <glm/gtc/constants.hpp>

namespace engine {

namespace {

constexpr int kRoundSegments = 24;
constexpr int kSphereRings = 16;
constexpr int kLowRoundSegments = 12;
constexpr int kLowSphereRings = 8;

uint32_t VertexCount(const Mesh& m) { return static_cast<uint32_t>(m.positions.size()); }

void AddVertex(Mesh& m, glm::vec3 position, glm::vec3 normal, glm::vec2 uv) {
    m.positions.push_back(position);
    m.normals.push_back(normal);
    m.uvs.push_back(uv);
}

// Two triangles a-b-c, a-c-d.
void AddQuadIndices(Mesh& m, uint32_t a, uint32_t b, uint32_t c, uint32_t d) {
    m.indices.insert(m.indices.end(), {a, b, c, a, c, d});
}

// A square face of side 1 centred at normal * offset. `up` is the face's upright direction; the
// viewer's right is up x (-normal), which gives the counter-clockwise order on screen.
void AddFace(Mesh& m, glm::vec3 normal, glm::vec3 up, float offset) {
    const glm::vec3 right = glm::cross(up, -normal);
    const glm::vec3 c = normal * offset;
    // Taken before the corners are added, so the indices stay right when the mesh already holds
    // other faces.
    const uint32_t first = VertexCount(m);
    // Corners run lower left, lower right, upper right, upper left. For the box's -z face, right
    // is +x, so the first corner is (-0.5, -0.5, -0.5) with UV (0, 0).
    AddVertex(m, c - 0.5f * right - 0.5f * up, normal, {0, 0});
    AddVertex(m, c + 0.5f * right - 0.5f * up, normal, {1, 0});
    AddVertex(m, c + 0.5f * right + 0.5f * up, normal, {1, 1});
    AddVertex(m, c - 0.5f * right + 0.5f * up, normal, {0, 1});
    AddQuadIndices(m, first, first + 1, first + 2, first + 3);
}

Mesh MakeBox() {
    Mesh m;
    AddFace(m, {0, 0, -1}, {0, 1, 0}, 0.5f);
    AddFace(m, {0, 0, 1}, {0, 1, 0}, 0.5f);
    AddFace(m, {1, 0, 0}, {0, 1, 0}, 0.5f);
    AddFace(m, {-1, 0, 0}, {0, 1, 0}, 0.5f);
    // The top and bottom need an upright direction other than y: with up along the normal, the
    // cross product in AddFace would be zero and the square would collapse to a line.
    AddFace(m, {0, 1, 0}, {0, 0, 1}, 0.5f);
    AddFace(m, {0, -1, 0}, {0, 0, -1}, 0.5f);
    return m;
}

Mesh MakePlane() {
    Mesh m;
    AddFace(m, {0, 1, 0}, {0, 0, 1}, 0.0f);
    return m;
}

Mesh MakeQuad() {
    Mesh m;
    AddFace(m, {0, 0, -1}, {0, 1, 0}, 0.0f);
    return m;
}

// Point on the unit circle in x-z, starting at the back (+z) so the texture seam faces away from a
// camera looking along +z; the angle grows towards the viewer's right seen from outside.
glm::vec3 Around(int i, int segments) {
    // The added quarter turn puts i = 0 at (0, 0, 1). With 12 segments, i = 3 gives 90 + 90 = 180
    // degrees, the point (-1, 0, 0).
    const float a = glm::two_pi<float>() * static_cast<float>(i) / static_cast<float>(segments) + glm::half_pi<float>();
    return {std::cos(a), 0.0f, std::sin(a)};
}

// A fan of triangles around a centre vertex. The rim has vertices of its own because its normals
// point along y, while those of the wall at the same positions point sideways.
void AddCap(Mesh& m, float y, int segments) {
    const glm::vec3 normal(0, y > 0 ? 1.0f : -1.0f, 0);
    const uint32_t centre = VertexCount(m);
    AddVertex(m, {0, y, 0}, normal, {0.5f, 0.5f});
    for (int i = 0; i <= segments; ++i) {
        const glm::vec3 p = 0.5f * Around(i, segments);
        AddVertex(m, {p.x, y, p.z}, normal, {p.x + 0.5f, p.z + 0.5f});
    }
    for (uint32_t i = 0; i < static_cast<uint32_t>(segments); ++i) {
        const uint32_t a = centre + 1 + i;
        // The rim runs counter-clockwise as seen from above, so the bottom cap swaps two indices
        // to face down.
        if (y > 0) {
            m.indices.insert(m.indices.end(), {centre, a, a + 1});
        } else {
            m.indices.insert(m.indices.end(), {centre, a + 1, a});
        }
    }
}

Mesh MakeCylinder(int segments) {
    Mesh m;
    // One column more than there are sides: the last repeats the first position with u = 1 instead
    // of 0. Sharing the first column would squeeze the whole texture backwards into the closing
    // side.
    for (int i = 0; i <= segments; ++i) {
        const glm::vec3 dir = Around(i, segments);
        const float u = static_cast<float>(i) / static_cast<float>(segments);
        AddVertex(m, 0.5f * dir + glm::vec3(0, -0.5f, 0), dir, {u, 0});
        AddVertex(m, 0.5f * dir + glm::vec3(0, 0.5f, 0), dir, {u, 1});
    }
    for (uint32_t i = 0; i < static_cast<uint32_t>(segments); ++i) {
        // Each column is a bottom vertex followed by a top one, so side 1 has b0 = 2, t0 = 3, b1 =
        // 4, t1 = 5 and its quad is 2, 4, 5, 3.
        const uint32_t b0 = 2 * i, t0 = 2 * i + 1, b1 = 2 * i + 2, t1 = 2 * i + 3;
        AddQuadIndices(m, b0, b1, t1, t0);
    }
    AddCap(m, 0.5f, segments);
    AddCap(m, -0.5f, segments);
    return m;
}

Mesh MakeSphere(int rings, int segments) {
    Mesh m;
    for (int j = 0; j <= rings; ++j) {
        // Latitude rises from -90 degrees at j = 0 to +90 at j = rings; with 8 rings, j = 2 lies
        // at -45. At the poles a ring shrinks to a point, so one triangle of each quad there has
        // practically no area.
        const float lat = glm::pi<float>() * static_cast<float>(j) / static_cast<float>(rings) - glm::half_pi<float>();
        for (int i = 0; i <= segments; ++i) {
            const glm::vec3 dir = std::cos(lat) * Around(i, segments) + glm::vec3(0, std::sin(lat), 0);
            AddVertex(m, 0.5f * dir, dir,
                      {static_cast<float>(i) / static_cast<float>(segments),
                       static_cast<float>(j) / static_cast<float>(rings)});
        }
    }
    // Vertices in one ring, the repeated seam vertex included, so a + row lies straight above a.
    // With 12 segments a row is 13 and the second ring starts at vertex 13.
    const uint32_t row = static_cast<uint32_t>(segments) + 1;
    for (uint32_t j = 0; j < static_cast<uint32_t>(rings); ++j) {
        for (uint32_t i = 0; i < static_cast<uint32_t>(segments); ++i) {
            const uint32_t a = j * row + i;
            AddQuadIndices(m, a, a + 1, a + 1 + row, a + row);
        }
    }
    return m;
}

constexpr std::array<std::string_view, kPrimitiveMeshCount> kNames = {"Box",  "Plane",       "Cylinder", "Sphere",
                                                                      "Quad", "LowCylinder", "LowSphere"};

}  // namespace

std::string_view ToString(PrimitiveMesh kind) {
    const auto index = static_cast<size_t>(kind);
    return index < kNames.size() ? kNames[index] : kNames[0];
}

std::optional<PrimitiveMesh> ParsePrimitiveMesh(std::string_view name) {
    for (size_t i = 0; i < kNames.size(); ++i) {
        if (kNames[i] == name) return static_cast<PrimitiveMesh>(i);
    }
    return std::nullopt;
}

const Mesh& Mesh::Primitive(PrimitiveMesh kind) {
    // All kinds are built together on the first call and live until the program ends, so callers
    // may keep the reference.
    static const std::array<Mesh, kPrimitiveMeshCount> meshes = {MakeBox(),
                                                                 MakePlane(),
                                                                 MakeCylinder(kRoundSegments),
                                                                 MakeSphere(kSphereRings, kRoundSegments),
                                                                 MakeQuad(),
                                                                 MakeCylinder(kLowRoundSegments),
                                                                 MakeSphere(kLowSphereRings, kLowRoundSegments)};
    const auto index = static_cast<size_t>(kind);
    // A number outside the enum gives the box, matching the name ToString falls back to.
    return meshes[index < meshes.size() ? index : 0];
}

}  // namespace engine
