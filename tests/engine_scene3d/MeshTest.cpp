/*
 * Runs the built-in primitive meshes through a table of expected extents, checking in one loop the
 * array sizes, normals, texture coordinates, bounds and winding of the seven kinds listed. Two
 * further tests compare the triangle counts of the low-detail shapes with the full ones and send
 * the kind names to text and back. A new kind reaches the shape checks only through a row of its
 * own in the table, while the name test loops up to kPrimitiveMeshCount.
 */
#include <gtest/gtest.h>

#include "engine/scene3d/Mesh.h"

using engine::Mesh;
using engine::PrimitiveMesh;

namespace {

struct MeshCase {
    PrimitiveMesh kind;
    // Full extent per axis, not half; 0 marks the direction in which a flat shape has no
    // thickness.
    glm::vec3 boundsSize;
};

// Every triangle faces where its vertex normals point; counter-clockwise on screen means
// (b - a) x (c - a) points away from the viewer, against the outward normal in our frame.
TEST(Mesh, PrimitivesAreUnitSizedCentredAndWoundOutward) {
    const std::vector<MeshCase> cases = {
        {PrimitiveMesh::Box, {1, 1, 1}},       {PrimitiveMesh::Plane, {1, 0, 1}},
        {PrimitiveMesh::Quad, {1, 1, 0}},      {PrimitiveMesh::Cylinder, {1, 1, 1}},
        {PrimitiveMesh::Sphere, {1, 1, 1}},    {PrimitiveMesh::LowCylinder, {1, 1, 1}},
        {PrimitiveMesh::LowSphere, {1, 1, 1}},
    };
    for (const MeshCase& c : cases) {
        const Mesh& m = Mesh::Primitive(c.kind);
        const std::string name(engine::ToString(c.kind));
        // Fatal, because the loop below indexes normals and uvs with the position index.
        ASSERT_EQ(m.normals.size(), m.positions.size()) << name;
        ASSERT_EQ(m.uvs.size(), m.positions.size()) << name;
        ASSERT_EQ(m.indices.size() % 3, 0u) << name;
        // Starts inside out so that the first vertex replaces both corners.
        glm::vec3 lo(1e9f), hi(-1e9f);
        for (size_t i = 0; i < m.positions.size(); ++i) {
            lo = glm::min(lo, m.positions[i]);
            hi = glm::max(hi, m.positions[i]);
            EXPECT_NEAR(glm::length(m.normals[i]), 1.0f, 1e-4f) << name;
            EXPECT_TRUE(m.uvs[i].x >= 0 && m.uvs[i].x <= 1 && m.uvs[i].y >= 0 && m.uvs[i].y <= 1) << name;
        }
        for (int k = 0; k < 3; ++k) {
            EXPECT_NEAR(hi[k] - lo[k], c.boundsSize[k], 1e-4f) << name << " axis " << k;
            // lo + hi is twice the centre, so -0.5 and 0.5 give the 0 wanted here.
            EXPECT_NEAR(hi[k] + lo[k], 0.0f, 1e-4f) << name << " axis " << k;
        }
        size_t facing = 0;
        for (size_t t = 0; t < m.indices.size(); t += 3) {
            const uint32_t a = m.indices[t], b = m.indices[t + 1], cc = m.indices[t + 2];
            ASSERT_LT(std::max({a, b, cc}), m.positions.size()) << name;
            const glm::vec3 n = glm::cross(m.positions[b] - m.positions[a], m.positions[cc] - m.positions[a]);
            // A triangle without area has no direction: its dot product would be about 0 and fail
            // the strict test below.
            if (glm::length(n) < 1e-7f) continue;  // pole triangles of the sphere
            const glm::vec3 outward = m.normals[a] + m.normals[b] + m.normals[cc];
            EXPECT_LT(glm::dot(n, outward), 0.0f) << name << " triangle " << t / 3;
            ++facing;
        }
        // Keeps a mesh whose triangles were all skipped from passing unnoticed.
        EXPECT_GT(facing, 0u) << name;
    }
}

TEST(Mesh, LowShapesHaveAFractionOfTheTriangles) {
    const auto triangles = [](PrimitiveMesh kind) { return Mesh::Primitive(kind).indices.size() / 3; };
    EXPECT_LE(triangles(PrimitiveMesh::LowSphere) * 3, triangles(PrimitiveMesh::Sphere));
    EXPECT_LE(triangles(PrimitiveMesh::LowCylinder) * 2, triangles(PrimitiveMesh::Cylinder));
}

TEST(Mesh, NamesReadBack) {
    for (size_t i = 0; i < engine::kPrimitiveMeshCount; ++i) {
        const auto kind = static_cast<PrimitiveMesh>(i);
        EXPECT_EQ(engine::ParsePrimitiveMesh(engine::ToString(kind)), kind);
    }
    EXPECT_EQ(engine::ParsePrimitiveMesh("Teapot"), std::nullopt);
}

}  // namespace
