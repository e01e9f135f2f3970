/*
 * Tests the overlap, axis-alignment and bounds queries of OrientedBox, first on boxes built
 * directly from a matrix and then on boxes a BoxCollider derives from its object's transform.
 * Expected values follow from plain geometry, mostly from a unit square turned by 45 degrees,
 * whose corners lie 0.7071 from its centre.
 */
#include <gtest/gtest.h>

#include <glm/gtc/matrix_transform.hpp>

#include "BoxWorld.h"
#include "engine/core/Transform.h"
#include "engine/scene3d/OrientedBox.h"

using engine::OrientedBox;

namespace {

// Scale is applied first, then the turn, then the move, so size is measured along the box's own
// axes and a turn never shears it.
OrientedBox Make(glm::vec3 center, glm::vec3 euler, glm::vec3 size) {
    glm::mat4 m = glm::translate(glm::mat4(1.0f), center) * glm::mat4_cast(engine::Transform::FromEulerDegrees(euler));
    return OrientedBox::FromMatrix(glm::scale(m, size));
}

struct OverlapCase {
    const char* name;
    OrientedBox a;
    OrientedBox b;
    bool overlaps;
};

TEST(OrientedBox, SeparatingAxisCases) {
    const glm::vec3 unit(1.0f);
    // Half the thickness is 0.1, which reaches 0.141 up and down after a 45 degree roll. Two such
    // rods crossing touch up to 0.283 apart: 0.25 is within that, 0.35 is not.
    const glm::vec3 rod(4.0f, 0.2f, 0.2f);
    // The diamond reaches 0.707 along x, so a box starting at 1.15 - 0.5 = 0.65 cuts its tip. Near
    // the corner, the box's closest point (0.55, 0.55) lies inside the diamond's bounds but 0.778
    // along the diagonal, beyond the diamond's face at 0.5.
    const std::vector<OverlapCase> cases = {
        {"same place", Make({0, 0, 0}, {}, unit), Make({0, 0, 0}, {}, unit), true},
        {"faces touching", Make({0, 0, 0}, {}, unit), Make({1, 0, 0}, {}, unit), true},
        {"small gap", Make({0, 0, 0}, {}, unit), Make({1.01f, 0, 0}, {}, unit), false},
        {"gap along y only", Make({0, 0, 0}, {}, unit), Make({0.2f, 1.1f, 0.2f}, {}, unit), false},
        {"diamond vs box near its bounding corner", Make({0, 0, 0}, {0, 45, 0}, unit),
         Make({1.05f, 0, 1.05f}, {}, unit), false},
        {"diamond tip inside a box", Make({0, 0, 0}, {0, 45, 0}, unit), Make({1.15f, 0, 0}, {}, unit), true},
        // Crossed rods with diamond cross-sections: only the edge-edge axis (y) separates them.
        {"crossed rods apart", Make({0, 0, 0}, {45, 0, 0}, rod), Make({0, 0.35f, 0}, {45, 90, 0}, rod), false},
        {"crossed rods touching", Make({0, 0, 0}, {45, 0, 0}, rod), Make({0, 0.25f, 0}, {45, 90, 0}, rod), true},
        {"flat plate below a box", Make({0, 0, 0}, {}, {2, 0, 2}), Make({0, 0.6f, 0}, {}, unit), false},
        {"flat plate through a box", Make({0, 0, 0}, {}, {2, 0, 2}), Make({0, 0.4f, 0}, {}, unit), true},
        {"turned flat plate below a box", Make({0, 0, 0}, {0, 30, 0}, {2, 0, 2}),
         Make({0.3f, 0.55f, 0}, {0, 10, 0}, unit), false},
    };
    for (const OverlapCase& c : cases) {
        EXPECT_EQ(c.a.Overlaps(c.b), c.overlaps) << c.name;
        // Overlap must not depend on which box is asked.
        EXPECT_EQ(c.b.Overlaps(c.a), c.overlaps) << c.name << " (swapped)";
    }
}

// Axis-aligned boxes skip the separating-axis test, so a quarter turn must count and a slight one not.
TEST(OrientedBox, AxisAlignedOnlyWhenEveryEdgeFollowsAWorldAxis) {
    EXPECT_TRUE(Make({3, 1, 2}, {}, {12, 3, 0.5f}).AxisAligned());
    EXPECT_TRUE(Make({0, 0, 0}, {-90, 0, 0}, {1, 2, 3}).AxisAligned());
    // The zero size leaves one edge without a direction, and that must not count as being off
    // axis.
    EXPECT_TRUE(Make({0, 0, 0}, {0, 180, 90}, {1, 0, 3}).AxisAligned());
    EXPECT_FALSE(Make({0, 0, 0}, {0, 1, 0}, {1, 1, 1}).AxisAligned());
    EXPECT_FALSE(Make({0, 0, 0}, {0, 45, 0}, {12, 3, 0.5f}).AxisAligned());
}

TEST(OrientedBox, BoundsOfATurnedBox) {
    const glm::vec3 half = Make({5, 0, 0}, {0, 45, 0}, {1, 2, 1}).BoundsHalfSize();
    // Each half edge of 0.5 adds 0.5 * cos 45 = 0.354 to x, giving 0.707; the centre at x = 5
    // plays no part.
    EXPECT_NEAR(half.x, 0.7071f, 1e-4f);
    EXPECT_NEAR(half.y, 1.0f, 1e-4f);
    EXPECT_NEAR(half.z, 0.7071f, 1e-4f);
}

// A turned child under a parent stretched along x is a rhombus, not a turned rectangle.
TEST(OrientedBox, ColliderUnderNonUniformScaleKeepsItsShear) {
    scene3dtest::BoxWorld world;
    engine::Object* parent = world.engine.scene().CreateObject("Stretch");
    parent->transform().SetLocalScale({2, 1, 1});
    // The parent's stretch acts after the child's turn, so the corners at 0.707 on x move out to
    // 1.414 while those on z stay.
    engine::Object* child = world.Box("Rhombus", {0, 0, 0}, {.euler = {0, 45, 0}, .parent = parent});
    const OrientedBox box = child->GetComponent<engine::BoxCollider>()->WorldBox();
    const glm::vec3 probe(0.1f);
    // Tips of the rhombus are at x = +-1.414 and z = +-0.707.
    EXPECT_TRUE(box.Overlaps(Make({1.3f, 0, 0}, {}, probe)));
    EXPECT_TRUE(box.Overlaps(Make({0, 0, 0.6f}, {}, probe)));
    // This probe is within the bounds of the rhombus but past its slanted edge: its nearest corner
    // gives 0.95 / 1.414 + 0.25 / 0.707 = 1.03, and the edge is at 1.
    EXPECT_FALSE(box.Overlaps(Make({1.0f, 0, 0.3f}, {}, probe)));
    EXPECT_FALSE(box.Overlaps(Make({0, 0, 0.8f}, {}, probe)));
}

TEST(OrientedBox, ColliderCentreAndSizeFollowTheObject) {
    scene3dtest::BoxWorld world;
    engine::Object* obj = world.Box("Gate", {10, 0, 0}, {.euler = {0, 90, 0}});
    auto* collider = obj->GetComponent<engine::BoxCollider>();
    // Scale, centre and size change after the collider was added, so WorldBox has to work from the
    // present values.
    obj->transform().SetLocalScale({2, 1, 1});
    collider->center = {1, 0, 0};
    collider->size = {3, 1, 1};
    // Local x (scaled 2, offset 1, size 3) turns onto world -z: centre z = -2, half length 3.
    const OrientedBox box = collider->WorldBox();
    EXPECT_NEAR(box.center.x, 10.0f, 1e-4f);
    EXPECT_NEAR(box.center.z, -2.0f, 1e-4f);
    EXPECT_NEAR(box.BoundsHalfSize().z, 3.0f, 1e-4f);
    // World x now carries the local z edge, of size 1 and unscaled.
    EXPECT_NEAR(box.BoundsHalfSize().x, 0.5f, 1e-4f);
}

}  // namespace
