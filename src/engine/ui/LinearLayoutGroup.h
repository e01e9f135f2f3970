#pragma once
#include <vector>

#include "engine/json/Field.h"
#include "engine/ui/LayoutGroup.h"

namespace engine {

// Children one after another along one axis, spacing apart. A child keeps its own size unless the
// group controls that axis: then it gets its LayoutSize. Along the line, when the inner area is
// larger than the preferred sizes together, what is left goes to the children by flexible weight;
// when smaller, each shrinks from preferred towards min alike. Across the line it takes the inner
// breadth when flexible, else its preferred size. childForceExpand makes every controlled child at
// least flexible 1: with nothing asked, the line is shared equally and the breadth filled.
class LinearLayoutGroup : public LayoutGroup {
public:
    float spacing = 0.0f;
    bool childControlWidth = false;
    bool childControlHeight = false;
    bool childForceExpandWidth = true;
    bool childForceExpandHeight = true;

    void ApplyLayout(const UiRect& ownRect) override;
    LayoutSize Measure(int axis, glm::vec2 ownSize) const override;

    static constexpr auto Fields() {
        return json::Fields(LayoutGroup::Fields(), json::Field("spacing", &LinearLayoutGroup::spacing),
                            json::Field("childControlWidth", &LinearLayoutGroup::childControlWidth),
                            json::Field("childControlHeight", &LinearLayoutGroup::childControlHeight),
                            json::Field("childForceExpandWidth", &LinearLayoutGroup::childForceExpandWidth),
                            json::Field("childForceExpandHeight", &LinearLayoutGroup::childForceExpandHeight));
    }

protected:
    // 0: left to right (a row), 1: top to bottom (a column).
    virtual int Axis() const = 0;

private:
    // The children's sizes in a group of ownSize: widths first, then heights at those widths.
    std::vector<glm::vec2> ChildSizes(const std::vector<RectTransform*>& children, glm::vec2 ownSize) const;
    // One axis of every child; sizes holds their current sizes and gets this axis set.
    void SizeAxis(const std::vector<RectTransform*>& children, int axis, float inner,
                  std::vector<glm::vec2>& sizes) const;
    LayoutSize ChildLayoutSize(const RectTransform& child, int axis, glm::vec2 size) const;
};

}  // namespace engine
