#pragma once
#include <array>
#include <cstddef>

#include <glm/vec2.hpp>
#include <glm/vec4.hpp>

#include "engine/ui/Image.h"
#include "engine/ui/UiRect.h"

namespace engine {

// A sliced picture cut into up to nine parts: the corners keep their size, the edges stretch along
// their side and the centre both ways. Rects are screen pixels (y down), uvs run right and down from
// the picture's top-left corner.
struct NineSlice {
    struct Part {
        UiRect rect;
        UiRect uv;
    };
    std::array<Part, 9> parts{};
    size_t count = 0;

    // border is [left, bottom, right, top] in picture pixels, shown pixelsPerTexel screen pixels per
    // picture pixel. Where the rect is smaller than its two borders, both shrink in proportion so
    // that they meet and never overlap. Empty parts, and the centre without fillCenter, are left out.
    static NineSlice Of(const UiRect& rect, glm::vec2 pictureSize, glm::vec4 border, glm::vec2 pixelsPerTexel,
                        bool fillCenter);

    // Cuts the parts to the filled part of rect for a horizontal or vertical fill (others: unchanged).
    void CutToFill(const UiRect& rect, FillMethod method, int origin, float amount);
};

}  // namespace engine
