/*
 * Both rectangles are worked out afresh from the object's ElementFrame on each call; the screen
 * one passes the canvas one through the current screen's viewport.
 */
#include "engine/ui/RectTransform.h"

#include "engine/ui/CanvasViewport.h"
#include "engine/ui/ElementFrame.h"

namespace engine {

std::optional<UiRect> RectTransform::canvasRect() const {
    const std::optional<ElementFrame> frame = ElementFrame::Of(gameObject());
    if (!frame) return std::nullopt;
    return frame->canvasRect();
}

std::optional<UiRect> RectTransform::screenRect() const {
    const std::optional<UiRect> rect = canvasRect();
    if (!rect) return std::nullopt;
    return CanvasViewport::ForCurrentScreen().ToScreen(*rect);
}

}  // namespace engine
