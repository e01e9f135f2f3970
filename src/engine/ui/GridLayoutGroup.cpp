/*
 * Places children in rows of equal cells and reports the size such a grid needs. ApplyLayout and
 * the height branch of Measure both take their columns from ColumnCount, so the measured height
 * matches the placed rows when the width is the same.
 */
#include "engine/ui/GridLayoutGroup.h"

#include <algorithm>
#include <cmath>

#include "engine/ui/RectTransform.h"

namespace engine {

int GridLayoutGroup::ColumnCount(const UiRect& ownRect, int count) const {
    int columns = constraintCount;
    if (columns <= 0) {
        const float step = cellSize.x + spacing.x;
        // The last column needs no spacing after it, so one spacing is added to the width: 320
        // with cells of 100 and spacing 10 gives 330 / 110 = 3.
        const float fit = step > 0.0f ? std::floor((Inner(ownRect).width + spacing.x) / step) : 1.0f;
        // The cap keeps the conversion to int in range.
        columns = fit >= 1.0f ? static_cast<int>(std::min(fit, 1.0e6f)) : 1;
    }
    // At least 1, because callers divide by the result.
    return std::max(1, std::min(columns, count));
}

void GridLayoutGroup::ApplyLayout(const UiRect& ownRect) {
    const std::vector<RectTransform*> children = LaidOutChildren();
    if (children.empty()) return;
    const int count = static_cast<int>(children.size());
    const int columns = ColumnCount(ownRect, count);
    // Rounds up: 7 children in 3 columns take 3 rows.
    const int rows = (count + columns - 1) / columns;
    const glm::vec2 block{columns * cellSize.x + (columns - 1) * spacing.x, rows * cellSize.y + (rows - 1) * spacing.y};
    const UiRect inner = Inner(ownRect);
    const glm::vec2 factors = AlignmentFactors();
    const glm::vec2 start = glm::vec2(padding.left, padding.top) + (inner.size() - block) * factors;
    for (int i = 0; i < count; ++i) {
        const glm::vec2 cell(static_cast<float>(i % columns), static_cast<float>(i / columns));
        Place(*children[static_cast<size_t>(i)], start + cell * (cellSize + spacing), cellSize);
    }
}

}  // namespace engine

namespace engine {

LayoutSize GridLayoutGroup::Measure(int axis, glm::vec2 ownSize) const {
    const int count = static_cast<int>(LaidOutChildren().size());
    auto span = [this, axis](int cells) {
        return cells <= 0 ? 0.0f : cells * cellSize[axis] + (cells - 1) * spacing[axis];
    };
    const float pad = PaddingAlong(axis);
    if (axis == 0) {
        // With no fixed count the preferred width aims at a square, 4 columns for 10 children,
        // while the minimum is one column.
        const int wanted =
            constraintCount > 0 ? constraintCount : static_cast<int>(std::ceil(std::sqrt(static_cast<float>(count))));
        const int columns = std::min(wanted, count);
        const int least = constraintCount > 0 ? columns : std::min(1, count);
        return {pad + span(least), pad + span(columns), 0.0f};
    }
    const int columns = count > 0 ? ColumnCount(UiRect{0.0f, 0.0f, ownSize.x, ownSize.y}, count) : 1;
    const float height = pad + span((count + columns - 1) / columns);
    return {height, height, 0.0f};
}

}  // namespace engine
