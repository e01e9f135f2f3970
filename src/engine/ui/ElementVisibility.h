#pragma once

namespace engine {

class Engine;
class Object;

// Whether a UI element shows in the frame as it would be drawn now.
enum class ElementVisibility {
    Visible,  // active, and a graphic at or below it draws something at least partly inside its clip
    Inactive,  // not active in the hierarchy
    Clipped,  // it, or an element above it that takes it along, lies wholly outside its masks' clip
    NotDrawn,  // nothing at or below it draws (no graphic, transparent, empty text, no canvas)
};

ElementVisibility VisibilityOf(Engine& engine, const Object& element);

// "visible", "inactive", "clipped", "not drawn".
const char* VisibilityName(ElementVisibility visibility);

}  // namespace engine
