/*
 * Checks the generated meshes against rules they share: winding, extent and unit normals. The
 * shapes stand in one table with their maker and expected size, and two tests loop over it, so a
 * new row brings a shape under both. The last test fixes which way the two flat shapes face.
 */
#include <gtest/gtest.h>

#include <glm/common.hpp>
#include <glm/geometric.hpp>

#include "platform/sdl/MeshData.h"

using namespace platform::sdl;

namespace {

struct Shape {
    const char* name;
    MeshData (*make)();
    // Measured from the origin along each axis: the cylinder's 1.0 in y means it is 2 high. A flat
    // shape has 0 on its thin axis.
    glm::vec3 halfExtent;
};

// A function pointer cannot carry default arguments, so these wrappers give the table a signature
// without parameters.
MeshData Sphere() { return MakeSphere(); }
MeshData Cylinder() { return MakeCylinder(); }
MeshData Capsule() { return MakeCapsule(); }

const Shape kShapes[] = {
    {"cube", &MakeCube, {0.5f, 0.5f, 0.5f}},      {"sphere", &Sphere, {0.5f, 0.5f, 0.5f}},
    {"cylinder", &Cylinder, {0.5f, 1.0f, 0.5f}},  {"capsule", &Capsule, {0.5f, 1.0f, 0.5f}},
    {"plane", &MakePlane, {5.0f, 0.0f, 5.0f}},    {"quad", &MakeQuad, {0.5f, 0.5f, 0.0f}},
};

}  // namespace

// Back-face culling drops every triangle whose winding disagrees with its normals, so a wrong winding
// makes faces vanish on screen.
TEST(MeshData, TrianglesWindCounterClockwiseTowardTheirNormals) {
    for (const Shape& shape : kShapes) {
        MeshData mesh = shape.make();
        ASSERT_EQ(mesh.indices.size() % 3, 0u) << shape.name;
        for (size_t i = 0; i < mesh.indices.size(); i += 3) {
            // The checked at() turns an index past the last vertex into a test failure instead of
            // a stray read.
            const MeshVertex& a = mesh.vertices.at(mesh.indices[i]);
            const MeshVertex& b = mesh.vertices.at(mesh.indices[i + 1]);
            const MeshVertex& c = mesh.vertices.at(mesh.indices[i + 2]);
            const glm::vec3 face = glm::cross(b.position - a.position, c.position - a.position);
            if (glm::length(face) < 1e-7f) continue;  // degenerate pole triangles
            // The sum is not of unit length, but only the sign of the dot product matters here.
            const glm::vec3 normal = a.normal + b.normal + c.normal;
            EXPECT_GT(glm::dot(face, normal), 0.0f) << shape.name << " triangle " << i / 3;
        }
    }
}

TEST(MeshData, ShapesHaveTheirUnitSizeAndUnitNormals) {
    for (const Shape& shape : kShapes) {
        MeshData mesh = shape.make();
        // Starts outside every shape, so the first vertex replaces both bounds. A mesh without
        // vertices keeps them and fails below.
        glm::vec3 lo(1e9f), hi(-1e9f);
        for (const MeshVertex& v : mesh.vertices) {
            lo = glm::min(lo, v.position);
            hi = glm::max(hi, v.position);
            EXPECT_NEAR(glm::length(v.normal), 1.0f, 1e-4f) << shape.name;
        }
        for (int axis = 0; axis < 3; ++axis) {
            EXPECT_NEAR(hi[axis], shape.halfExtent[axis], 1e-4f) << shape.name << " axis " << axis;
            // Checking the low end as well catches a mesh of the right size that is not centred on
            // the origin.
            EXPECT_NEAR(lo[axis], -shape.halfExtent[axis], 1e-4f) << shape.name << " axis " << axis;
        }
    }
}

TEST(MeshData, PlaneFacesUpAndQuadFacesTheCameraLookingAlongZ) {
    EXPECT_EQ(MakePlane().vertices[0].normal, glm::vec3(0, 1, 0));
    EXPECT_EQ(MakeQuad().vertices[0].normal, glm::vec3(0, 0, -1));
}
