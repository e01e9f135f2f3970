/*
 * Cuts opaque covers out of a rectangle, leaving disjoint pieces that are still worth shading.
 * Uncovered starts with the whole rectangle and replaces each piece a cover touches with what
 * Subtract leaves of it. Covers are expected to have gone through WholePixels first.
 */
#include "platform/sdl/CoverCut.h"

#include <cmath>

namespace platform::sdl {

namespace {

// Strict comparisons: rectangles that only share an edge do not overlap.
bool Overlap(const engine::UiRect& a, const engine::UiRect& b) {
    return a.x < b.x + b.width && b.x < a.x + a.width && a.y < b.y + b.height && b.y < a.y + a.height;
}

// piece minus cover, as up to four pieces: the bands above and below, then the sides between them.
void Subtract(const engine::UiRect& piece, const engine::UiRect& cover, std::vector<engine::UiRect>& out) {
    // Needs piece and cover to overlap, or the clipped bounds would cross. A 10x10 piece with a
    // cover from 4,4 to 6,6 gives bands 10x4 and 10x4 and sides 4x2 and 4x2: 96 of 100 pixels.
    const glm::vec2 low = piece.min(), high = piece.max();
    const glm::vec2 coverLow = glm::max(low, cover.min()), coverHigh = glm::min(high, cover.max());
    if (coverLow.y > low.y) out.push_back(engine::UiRect::FromMinMax(low, {high.x, coverLow.y}));
    if (coverHigh.y < high.y) out.push_back(engine::UiRect::FromMinMax({low.x, coverHigh.y}, high));
    if (coverLow.x > low.x) out.push_back(engine::UiRect::FromMinMax({low.x, coverLow.y}, {coverLow.x, coverHigh.y}));
    if (coverHigh.x < high.x) {
        out.push_back(engine::UiRect::FromMinMax({coverHigh.x, coverLow.y}, {high.x, coverHigh.y}));
    }
}

}  // namespace

void CoverCut::Uncovered(const engine::UiRect& rect, std::span<const engine::UiRect> covers,
                         std::vector<engine::UiRect>& pieces) {
    pieces.clear();
    if (rect.empty()) return;
    pieces.push_back(rect);
    std::vector<engine::UiRect> next;
    for (const engine::UiRect& cover : covers) {
        if (cover.empty() || !Overlap(cover, rect)) continue;
        next.clear();
        for (const engine::UiRect& piece : pieces) {
            if (Overlap(piece, cover)) Subtract(piece, cover, next);
            else next.push_back(piece);
        }
        // pieces still holds the result before this cover, which is complete; this cover and the
        // later ones are left uncut.
        if (next.size() > kMaxPieces) return;
        pieces.swap(next);
        if (pieces.empty()) return;
    }
}

engine::UiRect CoverCut::WholePixels(const engine::UiRect& area) {
    const glm::vec2 low = glm::ceil(area.min()), high = glm::floor(area.max());
    // 0.4 to 5.7 keeps 1 to 5, while 0.4 to 0.9 rounds to 1 and 0, holds no whole pixel and yields
    // an empty rectangle.
    if (high.x <= low.x || high.y <= low.y) return {};
    return engine::UiRect::FromMinMax(low, high);
}

}  // namespace platform::sdl
