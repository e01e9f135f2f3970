#pragma once
#include <string>

#include "engine/json/Field.h"
#include "engine/ui/Graphic.h"
#include "engine/ui/TextAnchor.h"

namespace engine {

// A UTF-8 text label drawn in its rectangle. Labels do not take pointer input unless asked, so the
// caption of a button never takes the button's press.
class Text : public Graphic {
public:
    ENGINE_COMPONENT(Text)

    Text() {
        color = Color{0.196f, 0.196f, 0.196f, 1.0f};
        raycastTarget = false;
    }

    std::string text;
    int fontSize = 14;
    TextAnchor alignment = TextAnchor::UpperLeft;

    static constexpr auto Fields() {
        return json::Fields(Graphic::Fields(), json::Field("text", &Text::text),
                            json::Field("fontSize", &Text::fontSize), json::Field("alignment", &Text::alignment));
    }
};

}  // namespace engine
