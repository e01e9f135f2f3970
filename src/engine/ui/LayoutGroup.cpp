/*
 * Shared steps for layout groups: picking the children that take part, reading their sizes, taking
 * off the padding and writing positions. SizeIn and Place work on the same anchors and sizeDelta,
 * so sizes are to be read before children are placed. Place takes offsets running down from the
 * top-left corner, while Inner works on a rectangle whose y starts at the bottom.
 */
#include "engine/ui/LayoutGroup.h"

#include "engine/core/Object.h"
#include "engine/ui/ContentSizeFitter.h"
#include "engine/ui/ExactComponent.h"
#include "engine/ui/RectTransform.h"

namespace engine {

std::vector<RectTransform*> LayoutGroup::LaidOutChildren() const {
    std::vector<RectTransform*> out;
    const Object& self = gameObject();
    out.reserve(self.childCount());
    for (size_t i = 0; i < self.childCount(); ++i) {
        Object* child = self.child(i);
        if (!child->activeSelf() || child->pendingDestroy() || LayoutSize::Ignored(*child)) continue;
        if (auto* rect = ExactComponent<RectTransform>(*child)) out.push_back(rect);
    }
    return out;
}

UiRect LayoutGroup::Inner(const UiRect& ownRect) const {
    return {ownRect.x + padding.left, ownRect.y + padding.bottom, ownRect.width - padding.left - padding.right,
            ownRect.height - padding.top - padding.bottom};
}

float LayoutGroup::PaddingAlong(int axis) const {
    return axis == 0 ? padding.left + padding.right : padding.top + padding.bottom;
}

// The enum value is read as row * 3 + column: 5 is column 2, row 1 and gives (1.0, 0.5).
glm::vec2 LayoutGroup::AlignmentFactors() const {
    const int index = static_cast<int>(childAlignment);
    return {static_cast<float>(index % 3) * 0.5f, static_cast<float>(index / 3) * 0.5f};
}

glm::vec2 LayoutGroup::SizeIn(const RectTransform& child, glm::vec2 parentSize) {
    const auto* fitter = ExactComponent<ContentSizeFitter>(child.gameObject());
    if (fitter && fitter->enabled()) fitter->Fit(parentSize);
    // Anchors spanning 0 to 1 in a parent 200 wide with sizeDelta -20 give 180.
    return (child.anchorMax - child.anchorMin) * parentSize + child.sizeDelta;
}

void LayoutGroup::Place(RectTransform& child, glm::vec2 offsetFromTopLeft, glm::vec2 size) {
    child.anchorMin = {0.0f, 1.0f};
    child.anchorMax = {0.0f, 1.0f};
    child.sizeDelta = size;
    // The pivot's place, with y turned upwards: offset 10, height 40 and pivot.y 0.5 give -(10 +
    // 20) = -30.
    child.anchoredPosition = {offsetFromTopLeft.x + child.pivot.x * size.x,
                              -(offsetFromTopLeft.y + (1.0f - child.pivot.y) * size.y)};
}

}  // namespace engine
