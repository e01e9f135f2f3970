#include "engine/ui/LinearLayoutGroup.h"

#include <algorithm>

#include "engine/ui/RectTransform.h"

namespace engine {

void LinearLayoutGroup::ApplyLayout(const UiRect& ownRect) {
    const std::vector<RectTransform*> children = LaidOutChildren();
    if (children.empty()) return;
    const int along = Axis();
    const int across = 1 - along;
    const UiRect inner = Inner(ownRect);
    const glm::vec2 innerSize = inner.size();
    const bool control[2] = {childControlWidth, childControlHeight};
    const float count = static_cast<float>(children.size());
    const float shared = std::max(0.0f, (innerSize[along] - spacing * (count - 1.0f)) / count);

    std::vector<glm::vec2> sizes;
    sizes.reserve(children.size());
    float total = spacing * (count - 1.0f);
    for (RectTransform* child : children) {
        glm::vec2 size = SizeIn(*child, ownRect.size());
        if (control[along]) size[along] = shared;
        if (control[across]) size[across] = innerSize[across];
        total += size[along];
        sizes.push_back(size);
    }

    const glm::vec2 factors = AlignmentFactors();
    const glm::vec2 start{padding.left, padding.top};
    float cursor = start[along] + (innerSize[along] - total) * factors[along];
    for (size_t i = 0; i < children.size(); ++i) {
        glm::vec2 offset;
        offset[along] = cursor;
        offset[across] = start[across] + (innerSize[across] - sizes[i][across]) * factors[across];
        Place(*children[i], offset, sizes[i]);
        cursor += sizes[i][along] + spacing;
    }
}

}  // namespace engine
