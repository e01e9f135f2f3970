#pragma once
#include "engine/json/Field.h"
#include "engine/ui/LayoutGroup.h"

namespace engine {

// Children one after another along one axis, spacing apart. A child keeps its own size unless the
// group controls it: across the line it then fills the inner area, along the line the inner area is
// shared equally.
class LinearLayoutGroup : public LayoutGroup {
public:
    float spacing = 0.0f;
    bool childControlWidth = false;
    bool childControlHeight = false;

    void ApplyLayout(const UiRect& ownRect) override;

    static constexpr auto Fields() {
        return json::Fields(LayoutGroup::Fields(), json::Field("spacing", &LinearLayoutGroup::spacing),
                            json::Field("childControlWidth", &LinearLayoutGroup::childControlWidth),
                            json::Field("childControlHeight", &LinearLayoutGroup::childControlHeight));
    }

protected:
    // 0: left to right (a row), 1: top to bottom (a column).
    virtual int Axis() const = 0;
};

}  // namespace engine
