#pragma once
#include <span>
#include <vector>

#include "engine/ui/UiRect.h"

namespace platform::sdl {

// What of a UI rectangle stays in view under opaque areas drawn after it: a software rasteriser
// pays for every pixel it shades, and what a later opaque quad paints over needs none.
class CoverCut {
public:
    // Past this many pieces the rest of the rectangle stays uncut: still right, only shaded twice.
    static constexpr size_t kMaxPieces = 12;

    // The pieces of rect outside every cover, in rect's coordinates (empty: wholly covered). Covers
    // must hold only pixels their item paints opaque: round them inward to whole pixels first.
    static void Uncovered(const engine::UiRect& rect, std::span<const engine::UiRect> covers,
                          std::vector<engine::UiRect>& pieces);
    // The whole pixels inside area.
    static engine::UiRect WholePixels(const engine::UiRect& area);
};

}  // namespace platform::sdl
