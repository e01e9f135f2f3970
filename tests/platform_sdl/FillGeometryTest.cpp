/*
 * Checks the triangle lists that FillTriangles makes for a partly filled rectangle by what they
 * cover, not by how they are cut. Area and Covers read a list three vertices at a time and accept
 * either winding, so the tests can ask how much is filled and which points are inside. The last
 * test ties the texture coordinates to the positions.
 */
#include <gtest/gtest.h>

#include <cmath>

#include "platform/sdl/FillGeometry.h"

using namespace platform::sdl;

namespace {

// Adds half the absolute cross product of two edges for each triangle, so opposite windings cannot
// cancel out. Overlapping triangles count twice, which makes an overlap show up as too much area.
// An empty list gives 0.
float Area(const std::vector<FillVertex>& t) {
    float area = 0.0f;
    for (size_t i = 0; i + 2 < t.size(); i += 3) {
        const glm::vec2 u = t[i + 1].position - t[i].position, v = t[i + 2].position - t[i].position;
        area += std::abs(u.x * v.y - u.y * v.x) * 0.5f;
    }
    return area;
}

// A point is inside a triangle when its cross products against the three edges do not have both
// signs. Zero counts as neither sign, so a point on an edge is covered.
bool Covers(const std::vector<FillVertex>& t, glm::vec2 p) {
    for (size_t i = 0; i + 2 < t.size(); i += 3) {
        const glm::vec2 a = t[i].position, b = t[i + 1].position, c = t[i + 2].position;
        auto side = [](glm::vec2 p0, glm::vec2 p1, glm::vec2 q) {
            return (p1.x - p0.x) * (q.y - p0.y) - (p1.y - p0.y) * (q.x - p0.x);
        };
        const float d1 = side(a, b, p), d2 = side(b, c, p), d3 = side(c, a, p);
        const bool hasNeg = d1 < 0 || d2 < 0 || d3<0, hasPos = d1> 0 || d2 > 0 || d3 > 0;
        if (!(hasNeg && hasPos)) return true;
    }
    return false;
}

}  // namespace

TEST(FillGeometry, CoveredAreaIsTheFillFractionForEveryMethod) {
    const glm::vec2 min(100, 200), max(300, 300);  // 200 x 100, not square
    const float full = 200.0f * 100.0f;
    for (FillMethod method : {FillMethod::Horizontal, FillMethod::Vertical, FillMethod::Radial360}) {
        for (float amount : {0.0f, 0.1f, 0.125f, 0.5f, 0.8f, 1.0f}) {
            Fill fill{method, FillOrigin::Bottom, amount, true};
            if (method == FillMethod::Horizontal) fill.origin = FillOrigin::Left;
            const float area = Area(FillTriangles(min, max, {0, 0}, {1, 1}, fill));
            // Radial fill sweeps an angle of the square, so its area equals the fraction only at
            // multiples of an eighth; elsewhere it is within the neighbouring eighths.
            const float tolerance = method == FillMethod::Radial360 ? full * 0.07f : 0.5f;
            // The full area is 20000, so an amount of 0.5 must cover 10000, within 0.5 for the
            // straight fills and within 1400 for the radial one.
            EXPECT_NEAR(area, amount * full, tolerance) << static_cast<int>(method) << " " << amount;
        }
    }
}

TEST(FillGeometry, FillStartsAtItsOrigin) {
    const glm::vec2 min(0, 0), max(100, 100);  // screen pixels, y down
    struct Case {
        FillMethod method;
        FillOrigin origin;
        bool clockwise;
        glm::vec2 inside, outside;
    };
    const Case cases[] = {
        {FillMethod::Horizontal, FillOrigin::Left, true, {10, 50}, {90, 50}},
        {FillMethod::Horizontal, FillOrigin::Right, true, {90, 50}, {10, 50}},
        {FillMethod::Vertical, FillOrigin::Bottom, true, {50, 90}, {50, 10}},
        {FillMethod::Vertical, FillOrigin::Top, true, {50, 10}, {50, 90}},
        // A quarter from the bottom clockwise (on screen) covers the lower-left, not the lower-right.
        {FillMethod::Radial360, FillOrigin::Bottom, true, {20, 80}, {80, 80}},
        {FillMethod::Radial360, FillOrigin::Bottom, false, {80, 80}, {20, 80}},
        {FillMethod::Radial360, FillOrigin::Top, true, {80, 20}, {20, 20}},
    };
    for (const Case& c : cases) {
        // At 0.3 a straight fill reaches 30 of the 100 pixels, so the point 10 from the origin
        // side is inside and the one at 90 is not. A radial quarter covers one quadrant around
        // (50, 50).
        const float amount = c.method == FillMethod::Radial360 ? 0.25f : 0.3f;
        auto tris = FillTriangles(min, max, {0, 0}, {1, 1}, {c.method, c.origin, amount, c.clockwise});
        EXPECT_TRUE(Covers(tris, c.inside)) << static_cast<int>(c.method) << "/" << static_cast<int>(c.origin);
        EXPECT_FALSE(Covers(tris, c.outside)) << static_cast<int>(c.method) << "/" << static_cast<int>(c.origin);
    }
}

TEST(FillGeometry, TextureIsCutNotSqueezed) {
    auto tris =
        FillTriangles({0, 0}, {100, 50}, {0, 0}, {1, 1}, {FillMethod::Horizontal, FillOrigin::Left, 0.5f, true});
    for (const FillVertex& v : tris) {
        // The half fill ends at x = 50, where u must be 0.5. A squeezed texture would already have
        // reached u = 1 there.
        EXPECT_FLOAT_EQ(v.uv.x, v.position.x / 100.0f);
        EXPECT_FLOAT_EQ(v.uv.y, v.position.y / 50.0f);
    }
}
