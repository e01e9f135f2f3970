/*
 * Grows a glyph's coverage into an outline mask by searching, for each output texel, the source
 * texels within reach. ReachWithin lists the steps to them once per call, sorted by distance, and
 * DilateCoverage walks that list until no later step can improve the result. A source texel of
 * coverage c (0 to 1) at distance d offers radius + c - d, and the largest offer, clamped to 0..1,
 * is stored.
 */
#include "platform/sdl/GlyphDilation.h"

#include <algorithm>
#include <cmath>

namespace platform::sdl {

namespace {

struct Reach {
    glm::ivec2 step;
    float distance;
};

// The texel steps within radius of a texel, nearest first, so a covered texel ends the search.
std::vector<Reach> ReachWithin(float radius) {
    // The box loses nothing: a step outside it is at least radius + 1 long, and from that distance
    // even a full texel offers 0 or less.
    const int r = static_cast<int>(std::ceil(radius));
    std::vector<Reach> reach;
    for (int y = -r; y <= r; ++y) {
        for (int x = -r; x <= r; ++x) {
            const float d = std::sqrt(static_cast<float>(x * x + y * y));
            if (d < radius + 1.0f) reach.push_back({{x, y}, d});
        }
    }
    std::sort(reach.begin(), reach.end(), [](const Reach& a, const Reach& b) { return a.distance < b.distance; });
    return reach;
}

}  // namespace

DilatedCoverage DilateCoverage(std::span<const uint8_t> coverage, int stride, glm::ivec2 min, glm::ivec2 max,
                               float radius, int pad) {
    DilatedCoverage out;
    const glm::ivec2 glyph = max - min;
    out.size = glyph + 2 * pad;
    out.texels.assign(static_cast<size_t>(out.size.x) * static_cast<size_t>(out.size.y), 0);
    const std::vector<Reach> reach = ReachWithin(radius);
    for (int y = 0; y < out.size.y; ++y) {
        for (int x = 0; x < out.size.x; ++x) {
            const glm::ivec2 at = glm::ivec2(x, y) - pad;
            float best = 0.0f;
            for (const Reach& r : reach) {
                // Nearer texels are done: none further can beat what is found.
                if (radius + 1.0f - r.distance <= best) break;
                const glm::ivec2 q = at + r.step;
                // Texels outside the glyph's own rectangle count as empty, so neighbours in the
                // same coverage image do not bleed into the outline.
                if (q.x < 0 || q.y < 0 || q.x >= glyph.x || q.y >= glyph.y) continue;
                const uint8_t c = coverage[static_cast<size_t>(min.y + q.y) * static_cast<size_t>(stride) +
                                           static_cast<size_t>(min.x + q.x)];
                if (c == 0) continue;
                // With radius 2, a texel of coverage 128 at step (2, 1) offers 2 + 0.502 - 2.236 =
                // 0.266, stored as 68 if nothing beats it.
                best = std::max(best, radius + c / 255.0f - r.distance);
                if (best >= 1.0f) break;
            }
            out.texels[static_cast<size_t>(y) * static_cast<size_t>(out.size.x) + static_cast<size_t>(x)] =
                static_cast<uint8_t>(std::lround(std::clamp(best, 0.0f, 1.0f) * 255.0f));
        }
    }
    return out;
}

}  // namespace platform::sdl
