#pragma once
#include <glm/vec2.hpp>

#include "engine/json/Field.h"
#include "engine/ui/LayoutGroup.h"

namespace engine {

// Children as cells of cellSize in rows, left to right and then top down. constraintCount fixes the
// number of columns; 0 fits as many as the inner width takes (at least one). It asks for the width of
// its columns (with 0: one column at least, a square block preferred) and the height of its rows at
// its width.
class GridLayoutGroup : public LayoutGroup {
public:
    ENGINE_COMPONENT(GridLayoutGroup)

    glm::vec2 cellSize{100.0f, 100.0f};
    glm::vec2 spacing{0.0f};
    int constraintCount = 0;

    void ApplyLayout(const UiRect& ownRect) override;
    LayoutSize Measure(int axis, glm::vec2 ownSize) const override;
    // Columns used for count children inside a rectangle of ownRect's size.
    int ColumnCount(const UiRect& ownRect, int count) const;

    static constexpr auto Fields() {
        return json::Fields(LayoutGroup::Fields(), json::Field("cellSize", &GridLayoutGroup::cellSize),
                            json::Field("spacing", &GridLayoutGroup::spacing),
                            json::Field("constraintCount", &GridLayoutGroup::constraintCount));
    }
};

}  // namespace engine
