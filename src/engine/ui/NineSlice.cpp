#include "engine/ui/NineSlice.h"

#include <algorithm>

namespace engine {

namespace {

// Two borders along one side, shrunk in proportion when together they exceed the length.
glm::vec2 Fitted(float first, float second, float length) {
    first = std::max(first, 0.0f);
    second = std::max(second, 0.0f);
    const float sum = first + second;
    if (sum <= length || sum <= 0.0f) return {first, second};
    const float shrink = std::max(length, 0.0f) / sum;
    return {first * shrink, second * shrink};
}

// The part of [min, min + size) inside [keepMin, keepMax), with the matching part of its uv span.
[[nodiscard]] bool Clip(float& min, float& size, float& uvMin, float& uvSize, float keepMin, float keepMax) {
    const float low = std::max(min, keepMin);
    const float high = std::min(min + size, keepMax);
    if (high <= low) return false;
    const float perPixel = size > 0.0f ? uvSize / size : 0.0f;
    uvMin += (low - min) * perPixel;
    uvSize = (high - low) * perPixel;
    min = low;
    size = high - low;
    return true;
}

}  // namespace

NineSlice NineSlice::Of(const UiRect& rect, glm::vec2 pictureSize, glm::vec4 border, glm::vec2 pixelsPerTexel,
                        bool fillCenter) {
    // In picture pixels first: borders wider than the picture would cross their uvs.
    const glm::vec2 texelsX = Fitted(border.x, border.z, pictureSize.x);
    const glm::vec2 texelsY = Fitted(border.w, border.y, pictureSize.y);  // top, bottom
    const glm::vec2 screenX = Fitted(texelsX.x * pixelsPerTexel.x, texelsX.y * pixelsPerTexel.x, rect.width);
    const glm::vec2 screenY = Fitted(texelsY.x * pixelsPerTexel.y, texelsY.y * pixelsPerTexel.y, rect.height);

    const float xs[4] = {rect.x, rect.x + screenX.x, rect.x + rect.width - screenX.y, rect.x + rect.width};
    const float ys[4] = {rect.y, rect.y + screenY.x, rect.y + rect.height - screenY.y, rect.y + rect.height};
    const float us[4] = {0.0f, texelsX.x / pictureSize.x, 1.0f - texelsX.y / pictureSize.x, 1.0f};
    const float vs[4] = {0.0f, texelsY.x / pictureSize.y, 1.0f - texelsY.y / pictureSize.y, 1.0f};

    NineSlice slice;
    for (int row = 0; row < 3; ++row) {
        for (int column = 0; column < 3; ++column) {
            if (row == 1 && column == 1 && !fillCenter) continue;
            const UiRect part{xs[column], ys[row], xs[column + 1] - xs[column], ys[row + 1] - ys[row]};
            if (part.width <= 0.0f || part.height <= 0.0f) continue;
            const UiRect uv{us[column], vs[row], us[column + 1] - us[column], vs[row + 1] - vs[row]};
            slice.parts[slice.count++] = {part, uv};
        }
    }
    return slice;
}

void NineSlice::CutToFill(const UiRect& rect, FillMethod method, int origin, float amount) {
    if (method == FillMethod::Radial360) return;
    amount = std::clamp(amount, 0.0f, 1.0f);
    const bool horizontal = method == FillMethod::Horizontal;
    const float start = horizontal ? rect.x : rect.y;
    const float length = horizontal ? rect.width : rect.height;
    // Horizontal fills from the left (0) or right (1); vertical from the bottom (0) or top (1), and
    // screen y runs down.
    const bool fromLow = horizontal ? origin != 1 : origin == 1;
    const float keepMin = fromLow ? start : start + length * (1.0f - amount);
    const float keepMax = fromLow ? start + length * amount : start + length;
    size_t kept = 0;
    for (size_t i = 0; i < count; ++i) {
        Part p = parts[i];
        const bool inside = horizontal ? Clip(p.rect.x, p.rect.width, p.uv.x, p.uv.width, keepMin, keepMax)
                                       : Clip(p.rect.y, p.rect.height, p.uv.y, p.uv.height, keepMin, keepMax);
        if (inside) parts[kept++] = p;
    }
    count = kept;
}

}  // namespace engine
