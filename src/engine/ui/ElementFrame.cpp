/*
 * Computes where an element lies on the canvas by working down from its root canvas. Of climbs to
 * the topmost ancestor by recursion, then on the way back applies layout and lets Child derive
 * each frame from its parent's.
 */
#include "engine/ui/ElementFrame.h"

#include "engine/core/Object.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/CanvasViewport.h"
#include "engine/ui/ContentSizeFitter.h"
#include "engine/ui/LayoutGroup.h"
#include "engine/ui/RectTransform.h"

namespace engine {

ElementFrame ElementFrame::RootCanvas() {
    const glm::vec2 size = CanvasViewport::kReferenceResolution;
    ElementFrame f;
    f.localRect = UiRect::FromMinSize(-size * 0.5f, size);
    // The local rectangle starts at (-540, -960), so this origin puts its lower-left corner at
    // canvas (0, 0).
    f.origin = size * 0.5f;
    return f;
}

ElementFrame ElementFrame::Child(const ElementFrame& parent, const RectTransform* rect, glm::vec2 localScale) {
    ElementFrame f;
    f.scale = parent.scale * localScale;
    if (!rect) {
        f.localRect = parent.localRect;
        f.origin = parent.origin;
        return f;
    }
    const glm::vec2 parentMin = parent.localRect.min();
    const glm::vec2 parentSize = parent.localRect.size();
    const glm::vec2 anchorLow = parentMin + rect->anchorMin * parentSize;
    const glm::vec2 anchorHigh = parentMin + rect->anchorMax * parentSize;
    const glm::vec2 size = anchorHigh - anchorLow + rect->sizeDelta;
    // In a parent spanning -100 to 100, anchors 0 and 1 with a sizeDelta of -20 give a width of
    // 180; a pivot of 0.5 then lands at 0, plus anchoredPosition.
    const glm::vec2 pivotInParent = anchorLow + (anchorHigh - anchorLow) * rect->pivot + rect->anchoredPosition;
    f.localRect = UiRect::FromMinSize(-rect->pivot * size, size);
    f.origin = parent.ToCanvas(pivotInParent);
    return f;
}

std::optional<ElementFrame> ElementFrame::Of(const Object& object) {
    const Object* parent = object.parent();
    std::optional<ElementFrame> parentFrame = parent ? Of(*parent) : std::nullopt;
    // A canvas counts as a root only when no ancestor has a frame; a nested one is placed like
    // other elements.
    if (!parentFrame) {
        if (object.GetComponent<Canvas>()) return RootCanvas();
        return std::nullopt;
    }
    if (auto* group = parent->GetComponent<LayoutGroup>(); group && group->enabled()) {
        group->ApplyLayout(parentFrame->localRect);
    }
    // Fit rewrites sizeDelta, so it must run before Child reads the rect.
    if (auto* fitter = object.GetComponent<ContentSizeFitter>(); fitter && fitter->enabled()) {
        fitter->Fit(parentFrame->localRect.size());
    }
    const glm::vec3 scale = object.transform().localScale();
    return Child(*parentFrame, object.GetComponent<RectTransform>(), {scale.x, scale.y});
}

}  // namespace engine
