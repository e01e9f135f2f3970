/*
 * Turns an element's canvas rectangle into pixels, whole, clipped by masks or reduced to its
 * centre. The overloads without a viewport supply the current screen's and forward, and a missing
 * ElementFrame travels up through them as nullopt.
 */
#include "engine/ui/ScreenRect.h"

#include "engine/core/Object.h"
#include "engine/ui/ElementFrame.h"
#include "engine/ui/RectMask.h"
#include "engine/ui/RectTransform.h"

namespace engine {

std::optional<UiRect> ScreenRect(const Object& element, const CanvasViewport& viewport) {
    const std::optional<ElementFrame> frame = ElementFrame::Of(element);
    if (!frame) return std::nullopt;
    return viewport.ToScreen(frame->canvasRect());
}

std::optional<UiRect> ScreenRect(const Object& element) {
    return ScreenRect(element, CanvasViewport::ForCurrentScreen());
}

std::optional<UiRect> ScreenRect(const RectTransform& rect) { return ScreenRect(rect.gameObject()); }

std::optional<UiRect> VisibleScreenRect(const Object& element, const CanvasViewport& viewport) {
    const std::optional<ElementFrame> frame = ElementFrame::Of(element);
    if (!frame) return std::nullopt;
    UiRect rect = frame->canvasRect();
    // The clip is applied while both rectangles are still in canvas units, so one ToScreen call
    // converts the result.
    if (const std::optional<UiRect> clip = RectMask::ClipOf(element)) rect = UiRect::Intersection(rect, *clip);
    return viewport.ToScreen(rect);
}

// Built on the unclipped rectangle, so the centre of a partly masked element can lie outside its
// visible part.
std::optional<glm::vec2> ScreenCenter(const Object& element, const CanvasViewport& viewport) {
    const std::optional<UiRect> rect = ScreenRect(element, viewport);
    if (!rect) return std::nullopt;
    return rect->center();
}

std::optional<glm::vec2> ScreenCenter(const Object& element) {
    return ScreenCenter(element, CanvasViewport::ForCurrentScreen());
}

}  // namespace engine
