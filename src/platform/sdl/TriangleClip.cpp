#include "platform/sdl/TriangleClip.h"

#include <algorithm>
#include <array>
#include <glm/common.hpp>

namespace platform::sdl {

namespace {

// A triangle cut by four half-planes has at most seven corners.
constexpr size_t kMaxCorners = 7;

struct Polygon {
    std::array<UiVertex, kMaxCorners + 1> corners;
    size_t count = 0;
};

UiVertex Lerp(const UiVertex& a, const UiVertex& b, float t) {
    UiVertex v;
    for (int i = 0; i < 3; ++i) v.position[i] = a.position[i] + (b.position[i] - a.position[i]) * t;
    for (int i = 0; i < 2; ++i) v.uv[i] = a.uv[i] + (b.uv[i] - a.uv[i]) * t;
    for (int i = 0; i < 4; ++i) v.colour[i] = a.colour[i] + (b.colour[i] - a.colour[i]) * t;
    return v;
}

// Keeps the part of the polygon where sign * (coordinate[axis] - edge) >= 0 (one Sutherland-Hodgman pass).
Polygon CutBy(const Polygon& in, int axis, float edge, float sign) {
    Polygon out;
    for (size_t i = 0; i < in.count; ++i) {
        const UiVertex& a = in.corners[i];
        const UiVertex& b = in.corners[(i + 1) % in.count];
        const float da = sign * (a.position[axis] - edge);
        const float db = sign * (b.position[axis] - edge);
        if (da >= 0.0f) out.corners[out.count++] = a;
        if ((da >= 0.0f) != (db >= 0.0f)) {
            // The cut lands exactly on the edge, so no sliver is left on either side.
            UiVertex cut = Lerp(a, b, da / (da - db));
            cut.position[axis] = edge;
            out.corners[out.count++] = cut;
        }
    }
    return out;
}

}  // namespace

void ClipTriangles(std::span<const UiVertex> triangles, const ClipRect& clip, std::vector<UiVertex>& out) {
    for (size_t t = 0; t + 2 < triangles.size(); t += 3) {
        const UiVertex* v = &triangles[t];
        glm::vec2 low(v[0].position[0], v[0].position[1]), high = low;
        for (int i = 1; i < 3; ++i) {
            low = glm::min(low, glm::vec2(v[i].position[0], v[i].position[1]));
            high = glm::max(high, glm::vec2(v[i].position[0], v[i].position[1]));
        }
        if (low.x >= clip.max.x || high.x <= clip.min.x || low.y >= clip.max.y || high.y <= clip.min.y) continue;
        if (low.x >= clip.min.x && high.x <= clip.max.x && low.y >= clip.min.y && high.y <= clip.max.y) {
            out.insert(out.end(), v, v + 3);
            continue;
        }
        Polygon p;
        p.count = 3;
        std::copy(v, v + 3, p.corners.begin());
        p = CutBy(p, 0, clip.min.x, 1.0f);
        p = CutBy(p, 0, clip.max.x, -1.0f);
        p = CutBy(p, 1, clip.min.y, 1.0f);
        p = CutBy(p, 1, clip.max.y, -1.0f);
        // A fan from the first corner; the polygon is convex.
        for (size_t i = 1; i + 1 < p.count; ++i) out.insert(out.end(), {p.corners[0], p.corners[i], p.corners[i + 1]});
    }
}

}  // namespace platform::sdl
