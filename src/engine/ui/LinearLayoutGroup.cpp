/*
 * Sizes and places children in a line. ApplyLayout takes the sizes from ChildSizes, then moves a
 * cursor along the axis and hands each child's offset to Place; Measure uses the same child
 * requests to report what the group itself asks for. SizeAxis holds the sharing rules and is fed
 * by ChildLayoutSize. Widths must be settled before heights, because a child's height is asked for
 * with its width already in place.
 */
#include "engine/ui/LinearLayoutGroup.h"

#include <algorithm>

#include "engine/core/Object.h"
#include "engine/ui/RectTransform.h"

namespace engine {

LayoutSize LinearLayoutGroup::ChildLayoutSize(const RectTransform& child, int axis, glm::vec2 size) const {
    const bool control = axis == 0 ? childControlWidth : childControlHeight;
    // Min and preferred equal to the current size, with no flexible weight, make SizeAxis hand
    // that size back unchanged.
    if (!control) return {size[axis], size[axis], 0.0f};
    LayoutSize wanted = LayoutSize::Of(child.gameObject(), axis, size);
    const bool expand = axis == 0 ? childForceExpandWidth : childForceExpandHeight;
    if (expand) wanted.flexible = std::max(wanted.flexible, 1.0f);
    return wanted;
}

void LinearLayoutGroup::SizeAxis(const std::vector<RectTransform*>& children, int axis, float inner,
                                 std::vector<glm::vec2>& sizes) const {
    std::vector<LayoutSize> wanted;
    wanted.reserve(children.size());
    for (size_t i = 0; i < children.size(); ++i) wanted.push_back(ChildLayoutSize(*children[i], axis, sizes[i]));
    if (axis != Axis()) {
        for (size_t i = 0; i < children.size(); ++i) {
            const LayoutSize& w = wanted[i];
            // Inner 100 with min 20 and preferred 60 gives 60, or 100 when flexible. The upper
            // bound must not fall below min, hence the max: inner 10 gives 20.
            sizes[i][axis] = std::clamp(inner, w.min, w.flexible > 0.0f ? std::max(inner, w.min) : w.preferred);
        }
        return;
    }
    LayoutSize total;
    for (const LayoutSize& w : wanted) {
        total.min += w.min;
        total.preferred += w.preferred;
        total.flexible += w.flexible;
    }
    // Relies on at least one child: size() - 1 is unsigned and would wrap at zero.
    const float available = inner - spacing * static_cast<float>(children.size() - 1);
    for (size_t i = 0; i < children.size(); ++i) {
        const LayoutSize& w = wanted[i];
        // Kept when available is no more than the minimums together; below that the children run
        // past the inner area.
        float size = w.min;
        if (available >= total.preferred) {
            const float extra = available - total.preferred;
            // Available 200, preferred 50 and 50, flexible 1 and 3: the extra 100 splits into 25
            // and 75, giving 75 and 125.
            size = w.preferred + (total.flexible > 0.0f ? extra * w.flexible / total.flexible : 0.0f);
        } else if (available > total.min) {
            // The divisor is above zero, since available lies between the two totals. Mins 20 and
            // 40 with preferred 60 and 80 in 100 give t = 0.5 and sizes 40 and 60.
            const float t = (available - total.min) / (total.preferred - total.min);
            size = w.min + (w.preferred - w.min) * t;
        }
        sizes[i][axis] = size;
    }
}

std::vector<glm::vec2> LinearLayoutGroup::ChildSizes(const std::vector<RectTransform*>& children,
                                                     glm::vec2 ownSize) const {
    std::vector<glm::vec2> sizes;
    sizes.reserve(children.size());
    for (RectTransform* child : children) sizes.push_back(SizeIn(*child, ownSize));
    const glm::vec2 inner(ownSize.x - PaddingAlong(0), ownSize.y - PaddingAlong(1));
    SizeAxis(children, 0, inner.x, sizes);
    SizeAxis(children, 1, inner.y, sizes);
    return sizes;
}

void LinearLayoutGroup::ApplyLayout(const UiRect& ownRect) {
    const std::vector<RectTransform*> children = LaidOutChildren();
    if (children.empty()) return;
    const int along = Axis();
    const int across = 1 - along;
    const glm::vec2 innerSize = Inner(ownRect).size();
    const std::vector<glm::vec2> sizes = ChildSizes(children, ownRect.size());
    float total = spacing * static_cast<float>(children.size() - 1);
    for (const glm::vec2& size : sizes) total += size[along];

    const glm::vec2 factors = AlignmentFactors();
    const glm::vec2 start{padding.left, padding.top};
    // Padding 10, inner 300, total 180 and factor 0.5 start at 10 + 60 = 70. A total larger than
    // the inner area makes the free space negative, so a centred line sticks out equally at both
    // ends.
    float cursor = start[along] + (innerSize[along] - total) * factors[along];
    for (size_t i = 0; i < children.size(); ++i) {
        glm::vec2 offset;
        offset[along] = cursor;
        offset[across] = start[across] + (innerSize[across] - sizes[i][across]) * factors[across];
        Place(*children[i], offset, sizes[i]);
        cursor += sizes[i][along] + spacing;
    }
}

LayoutSize LinearLayoutGroup::Measure(int axis, glm::vec2 ownSize) const {
    const std::vector<RectTransform*> children = LaidOutChildren();
    LayoutSize result;
    if (!children.empty()) {
        // Widths as the group would lay them out, so that a height is measured at its final width.
        std::vector<glm::vec2> sizes;
        sizes.reserve(children.size());
        for (RectTransform* child : children) sizes.push_back(SizeIn(*child, ownSize));
        if (axis == 1) SizeAxis(children, 0, ownSize.x - PaddingAlong(0), sizes);
        for (size_t i = 0; i < children.size(); ++i) {
            const LayoutSize w = ChildLayoutSize(*children[i], axis, sizes[i]);
            if (axis == Axis()) {
                result.min += w.min;
                result.preferred += w.preferred;
                result.flexible += w.flexible;
            } else {
                result.min = std::max(result.min, w.min);
                result.preferred = std::max(result.preferred, w.preferred);
                result.flexible = std::max(result.flexible, w.flexible);
            }
        }
        if (axis == Axis()) {
            // Preferred 30 and 50 with spacing 10 ask for 90 along the line, but 50 across it,
            // before padding.
            const float gaps = spacing * static_cast<float>(children.size() - 1);
            result.min += gaps;
            result.preferred += gaps;
        }
    }
    result.min += PaddingAlong(axis);
    result.preferred += PaddingAlong(axis);
    return result;
}

}  // namespace engine
