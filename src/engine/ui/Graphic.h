#pragma once
#include "engine/core/Color.h"
#include "engine/core/Component.h"
#include "engine/json/Field.h"

namespace engine {

class UiDrawList;
struct UiDrawContext;

// A UI element that draws something in its rectangle. A raycast target takes pointer input: it is hit
// where it lies on top, even when it is fully transparent, and hides what lies below it.
class Graphic : public Component {
public:
    Color color = Color::White();
    bool raycastTarget = true;

    // Appends what it shows this frame to the draw list, bottom first. A graphic of its own draws
    // nothing: an invisible area that takes pointer input.
    virtual void AppendDrawItems(const UiDrawContext& context, UiDrawList& out) {
        (void)context;
        (void)out;
    }

    static constexpr auto Fields() {
        return json::Fields(json::Field("color", &Graphic::color),
                            json::Field("raycastTarget", &Graphic::raycastTarget));
    }
};

}  // namespace engine
