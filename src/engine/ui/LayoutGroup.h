#pragma once
#include <vector>

#include <glm/vec2.hpp>

#include "engine/core/Component.h"
#include "engine/json/Field.h"
#include "engine/ui/LayoutSize.h"
#include "engine/ui/RectOffset.h"
#include "engine/ui/TextAnchor.h"
#include "engine/ui/UiRect.h"

namespace engine {

class RectTransform;

// Places its active children that have a RectTransform (and no LayoutElement ignoring layout), in
// child order, inside its own rectangle less the padding; the block of children is aligned by
// childAlignment. The children's anchors are set to the parent's top-left corner, so their positions
// no longer depend on anything else. Applied before every hit test and draw, and whenever an
// element's rectangle is asked for. Its own LayoutSize comes from its children, padding and spacing.
class LayoutGroup : public Component, public LayoutSource {
public:
    RectOffset padding;
    TextAnchor childAlignment = TextAnchor::UpperLeft;

    // Lays the children out in the group's own rectangle (local units, as ElementFrame::localRect).
    virtual void ApplyLayout(const UiRect& ownRect) = 0;
    // What the group asks for along axis when its own size is ownSize (for the height, its width is
    // final), as LayoutSize::Of.
    virtual LayoutSize Measure(int axis, glm::vec2 ownSize) const = 0;
    LayoutSize AskedSize(int axis, glm::vec2 size) const override { return Measure(axis, size); }

    static constexpr auto Fields() {
        return json::Fields(json::Field("padding", &LayoutGroup::padding),
                            json::Field("childAlignment", &LayoutGroup::childAlignment));
    }

protected:
    // The children that take part, in order.
    std::vector<RectTransform*> LaidOutChildren() const;
    // The area inside the padding.
    UiRect Inner(const UiRect& ownRect) const;
    // Padding along axis: left and right (0) or top and bottom (1).
    float PaddingAlong(int axis) const;
    // Share of the free space left of (x) and above (y) the block, from childAlignment.
    glm::vec2 AlignmentFactors() const;
    // The child's current size inside a parent rectangle of parentSize, after its ContentSizeFitter.
    static glm::vec2 SizeIn(const RectTransform& child, glm::vec2 parentSize);
    // Puts the child's top-left corner at offset (x right, y down) from the parent's top-left corner.
    static void Place(RectTransform& child, glm::vec2 offsetFromTopLeft, glm::vec2 size);
};

}  // namespace engine
