/*
 * Computes the rect's current size from its anchors and sizeDelta, then replaces each fitted axis
 * with the measured one. Axis 0 goes first, so the height is measured at the new width.
 */
#include "engine/ui/ContentSizeFitter.h"

#include "engine/core/Object.h"
#include "engine/ui/ExactComponent.h"
#include "engine/ui/LayoutSize.h"
#include "engine/ui/RectTransform.h"

namespace engine {

void ContentSizeFitter::Fit(glm::vec2 parentSize) const {
    RectTransform* rect = ExactComponent<RectTransform>(gameObject());
    if (!rect) return;
    const FitMode modes[2] = {horizontalFit, verticalFit};
    glm::vec2 size = (rect->anchorMax - rect->anchorMin) * parentSize + rect->sizeDelta;
    for (int axis = 0; axis < 2; ++axis) {
        if (modes[axis] == FitMode::Unconstrained) continue;
        const LayoutSize wanted = LayoutSize::Of(gameObject(), axis, size);
        size[axis] = modes[axis] == FitMode::MinSize ? wanted.min : wanted.preferred;
        // Takes off the anchors' share: 300 wanted across a 500 wide stretch stores -200.
        rect->sizeDelta[axis] = size[axis] - (rect->anchorMax[axis] - rect->anchorMin[axis]) * parentSize[axis];
    }
}

}  // namespace engine
