#include <gtest/gtest.h>

#include <cmath>

#include "platform/sdl/FillGeometry.h"
#include "platform/sdl/TriangleClip.h"

using namespace platform::sdl;

namespace {

UiVertex V(glm::vec2 p, glm::vec2 uv) { return {{p.x, p.y, 0.0f}, {uv.x, uv.y}, {1, 1, 1, 1}}; }

// A quad as the renderer stages it: two triangles, uv mapped linearly over it.
std::vector<UiVertex> Quad(glm::vec2 min, glm::vec2 max, glm::vec2 uvMin, glm::vec2 uvMax) {
    const UiVertex a = V(min, uvMin), b = V({max.x, min.y}, {uvMax.x, uvMin.y}), c = V(max, uvMax),
                   d = V({min.x, max.y}, {uvMin.x, uvMax.y});
    return {a, b, c, a, c, d};
}

float Area(const std::vector<UiVertex>& t) {
    float area = 0.0f;
    for (size_t i = 0; i + 2 < t.size(); i += 3) {
        const glm::vec2 a(t[i].position[0], t[i].position[1]), b(t[i + 1].position[0], t[i + 1].position[1]),
            c(t[i + 2].position[0], t[i + 2].position[1]);
        area += std::abs((b.x - a.x) * (c.y - a.y) - (b.y - a.y) * (c.x - a.x)) * 0.5f;
    }
    return area;
}

struct ClipCase {
    const char* name;
    glm::vec2 min, max;  // the quad
    glm::vec2 uvMin, uvMax;
    ClipRect clip;
    float area;  // of what is left
};

class TriangleClipTable : public ::testing::TestWithParam<ClipCase> {};

TEST_P(TriangleClipTable, KeepsTheInsideWithItsPictureUncut) {
    const ClipCase& c = GetParam();
    std::vector<UiVertex> out;
    ClipTriangles(Quad(c.min, c.max, c.uvMin, c.uvMax), c.clip, out);
    ASSERT_EQ(out.size() % 3, 0u);
    EXPECT_NEAR(Area(out), c.area, 1e-3f);
    for (const UiVertex& v : out) {
        const glm::vec2 p(v.position[0], v.position[1]);
        EXPECT_GE(p.x, c.clip.min.x);
        EXPECT_LE(p.x, c.clip.max.x);
        EXPECT_GE(p.y, c.clip.min.y);
        EXPECT_LE(p.y, c.clip.max.y);
        // Each corner shows the part of the picture that was there before the cut.
        const glm::vec2 uv = c.uvMin + (p - c.min) / (c.max - c.min) * (c.uvMax - c.uvMin);
        EXPECT_NEAR(v.uv[0], uv.x, 1e-5f);
        EXPECT_NEAR(v.uv[1], uv.y, 1e-5f);
    }
}

INSTANTIATE_TEST_SUITE_P(
    Cases, TriangleClipTable,
    ::testing::Values(
        ClipCase{"HalfOutsideOnTheRight", {0, 0}, {100, 50}, {0, 0}, {1, 1}, {{-10, -10}, {50, 100}}, 2500},
        // A glyph's atlas cell across the clip's top-left corner.
        ClipCase{"GlyphAcrossACorner", {0, 0}, {10, 20}, {0.2f, 0.5f}, {0.3f, 0.7f}, {{4, 5}, {100, 100}}, 6 * 15},
        ClipCase{"Inside", {10, 10}, {20, 20}, {0, 0}, {1, 1}, {{0, 0}, {100, 100}}, 100},
        ClipCase{"Outside", {10, 10}, {20, 20}, {0, 0}, {1, 1}, {{30, 0}, {100, 100}}, 0},
        ClipCase{"OnlyTouching", {10, 10}, {20, 20}, {0, 0}, {1, 1}, {{20, 0}, {100, 100}}, 0},
        ClipCase{"ClipInsideTheQuad", {0, 0}, {100, 100}, {0, 0}, {1, 1}, {{25, 40}, {75, 60}}, 1000}),
    [](const auto& info) { return std::string(info.param.name); });

TEST(TriangleClip, ARadialFillIsCutLikeAnyTriangles) {
    // Three quarters of a 100 x 100 dial, clockwise from the top: the right half is whole, the left
    // half filled only below the middle.
    const Fill fill{FillMethod::Radial360, FillOrigin::Top, 0.75f, true};
    std::vector<UiVertex> dial;
    for (const FillVertex& v : FillTriangles({0, 0}, {100, 100}, {0, 0}, {1, 1}, fill)) {
        dial.push_back(V(v.position, v.uv));
    }
    std::vector<UiVertex> out;
    ClipTriangles(dial, {{50, 0}, {100, 100}}, out);
    EXPECT_NEAR(Area(out), 5000.0f, 1e-2f);
    out.clear();
    ClipTriangles(dial, {{0, 0}, {50, 100}}, out);
    EXPECT_NEAR(Area(out), 2500.0f, 1e-2f);
    for (const UiVertex& v : out) {
        EXPECT_NEAR(v.uv[0], v.position[0] / 100.0f, 1e-5f);
        EXPECT_NEAR(v.uv[1], v.position[1] / 100.0f, 1e-5f);
    }
}

}  // namespace
