#pragma once
#include <glm/vec2.hpp>

#include "engine/json/Field.h"
#include "engine/ui/LayoutGroup.h"

namespace engine {

// Children as cells of cellSize in rows, left to right and then top down. constraintCount fixes the
// number of columns; 0 fits as many as the inner width takes (at least one).
class GridLayoutGroup : public LayoutGroup {
public:
    ENGINE_COMPONENT(GridLayoutGroup)

    glm::vec2 cellSize{100.0f, 100.0f};
    glm::vec2 spacing{0.0f};
    int constraintCount = 0;

    void ApplyLayout(const UiRect& ownRect) override;
    // Columns used for count children inside a rectangle of ownRect's size.
    int ColumnCount(const UiRect& ownRect, int count) const;

    static constexpr auto Fields() {
        return json::Fields(LayoutGroup::Fields(), json::Field("cellSize", &GridLayoutGroup::cellSize),
                            json::Field("spacing", &GridLayoutGroup::spacing),
                            json::Field("constraintCount", &GridLayoutGroup::constraintCount));
    }
};

}  // namespace engine
