#include "platform/sdl/FillGeometry.h"

#include <algorithm>
#include <cmath>
#include <glm/common.hpp>
#include <numbers>

namespace platform::sdl {

namespace {

constexpr float kPi = std::numbers::pi_v<float>;

struct Mapper {
    glm::vec2 min, max, uvMin, uvMax;
    // t in 0..1 across the rectangle, t.y = 0 at the top.
    FillVertex At(glm::vec2 t) const { return {glm::mix(min, max, t), glm::mix(uvMin, uvMax, t)}; }
};

void AddRect(const Mapper& m, glm::vec2 t0, glm::vec2 t1, std::vector<FillVertex>& out) {
    const FillVertex a = m.At(t0), b = m.At({t1.x, t0.y}), c = m.At(t1), d = m.At({t0.x, t1.y});
    out.insert(out.end(), {a, b, c, a, c, d});
}

// The point of the unit square's border (centre 0.5, 0.5) in direction angle, angle 0 pointing right,
// growing counter-clockwise as seen on screen (y down).
glm::vec2 BorderPoint(float angle) {
    const glm::vec2 dir(std::cos(angle), -std::sin(angle));
    const float reach = 0.5f / std::max(std::abs(dir.x), std::abs(dir.y));
    return glm::vec2(0.5f) + dir * reach;
}

float StartAngle(FillOrigin origin) {
    switch (origin) {
        case FillOrigin::Right: return 0.0f;
        case FillOrigin::Top: return kPi * 0.5f;
        case FillOrigin::Left: return kPi;
        case FillOrigin::Bottom: return kPi * 1.5f;
    }
    return 0.0f;
}

void AddRadial(const Mapper& m, const Fill& fill, float amount, std::vector<FillVertex>& out) {
    const float start = StartAngle(fill.origin);
    const float sweep = amount * 2.0f * kPi * (fill.clockwise ? -1.0f : 1.0f);
    // Corners must be vertices of the fan, so step at most an eighth of a turn (a corner lies on every
    // odd multiple of 45 degrees from an edge's middle, and every origin is an edge's middle).
    const int steps = std::max(1, static_cast<int>(std::ceil(amount * 8.0f - 1e-4f)));
    const FillVertex centre = m.At({0.5f, 0.5f});
    glm::vec2 previous = BorderPoint(start);
    for (int i = 1; i <= steps; ++i) {
        const float angle = start + sweep * std::min(1.0f, static_cast<float>(i) / (amount * 8.0f));
        const glm::vec2 next = BorderPoint(angle);
        out.insert(out.end(), {centre, m.At(previous), m.At(next)});
        previous = next;
    }
}

}  // namespace

std::vector<FillVertex> FillTriangles(glm::vec2 min, glm::vec2 max, glm::vec2 uvMin, glm::vec2 uvMax,
                                      const Fill& fill) {
    std::vector<FillVertex> out;
    const float amount = std::clamp(fill.amount, 0.0f, 1.0f);
    if (amount <= 0.0f) return out;
    const Mapper m{min, max, uvMin, uvMax};
    switch (fill.method) {
        case FillMethod::Horizontal:
            if (fill.origin == FillOrigin::Right) AddRect(m, {1.0f - amount, 0.0f}, {1.0f, 1.0f}, out);
            else AddRect(m, {0.0f, 0.0f}, {amount, 1.0f}, out);
            break;
        case FillMethod::Vertical:
            if (fill.origin == FillOrigin::Top) AddRect(m, {0.0f, 0.0f}, {1.0f, amount}, out);
            else AddRect(m, {0.0f, 1.0f - amount}, {1.0f, 1.0f}, out);
            break;
        case FillMethod::Radial360: AddRadial(m, fill, amount, out); break;
    }
    return out;
}

}  // namespace platform::sdl
