#pragma once
#include "engine/core/Component.h"
#include "engine/json/Field.h"

namespace engine {

// Overrides the sizes its element gives layout groups and fitters (canvas units; a negative value
// leaves that one to the element's other components), or takes the element out of layout.
class LayoutElement : public Component {
public:
    ENGINE_COMPONENT(LayoutElement)

    bool ignoreLayout = false;
    float minWidth = -1.0f;
    float minHeight = -1.0f;
    float preferredWidth = -1.0f;
    float preferredHeight = -1.0f;
    // Share of the space left over that a group controlling the size hands out by weight.
    float flexibleWidth = -1.0f;
    float flexibleHeight = -1.0f;

    static constexpr auto Fields() {
        return json::Fields(json::Field("ignoreLayout", &LayoutElement::ignoreLayout),
                            json::Field("minWidth", &LayoutElement::minWidth),
                            json::Field("minHeight", &LayoutElement::minHeight),
                            json::Field("preferredWidth", &LayoutElement::preferredWidth),
                            json::Field("preferredHeight", &LayoutElement::preferredHeight),
                            json::Field("flexibleWidth", &LayoutElement::flexibleWidth),
                            json::Field("flexibleHeight", &LayoutElement::flexibleHeight));
    }
};

}  // namespace engine
