/*
 * Fits the fixed reference area into a window and converts both ways between canvas units and
 * pixels. ForScreen works out one scale and one offset, and the conversions apply them, turning
 * the y axis over on the way.
 */
#include "engine/ui/CanvasViewport.h"

#include <algorithm>

#include "engine/core/Engine.h"
#include "engine/core/Input.h"

namespace engine {

CanvasViewport CanvasViewport::ForScreen(glm::ivec2 screenPixels) {
    // A zero or negative size (a minimised window) must not divide by zero later.
    const glm::vec2 size(std::max(screenPixels.x, 1), std::max(screenPixels.y, 1));
    CanvasViewport v;
    v.screenSize = size;
    // The smaller ratio wins, so the whole area fits. A 1080 x 2400 screen gives min(1, 1.25) = 1
    // and an offset of (0, 240), an equal bar above and below.
    v.scale = std::min(size.x / kReferenceResolution.x, size.y / kReferenceResolution.y);
    v.offset = (size - kReferenceResolution * v.scale) * 0.5f;
    return v;
}

CanvasViewport CanvasViewport::ForCurrentScreen() {
    const Input* input = Current<Input>();
    return ForScreen(input ? input->screenSize() : glm::ivec2(kReferenceResolution));
}

glm::vec2 CanvasViewport::ToScreen(glm::vec2 canvasPoint) const {
    return {offset.x + canvasPoint.x * scale, offset.y + (kReferenceResolution.y - canvasPoint.y) * scale};
}

glm::vec2 CanvasViewport::ToCanvas(glm::vec2 screenPoint) const {
    return {(screenPoint.x - offset.x) / scale, kReferenceResolution.y - (screenPoint.y - offset.y) / scale};
}

UiRect CanvasViewport::ToScreen(const UiRect& canvasRect) const {
    // The canvas rectangle's upper-left corner becomes the screen rectangle's origin.
    const glm::vec2 topLeft = ToScreen(glm::vec2(canvasRect.x, canvasRect.y + canvasRect.height));
    return {topLeft.x, topLeft.y, canvasRect.width * scale, canvasRect.height * scale};
}

}  // namespace engine
