#pragma once
#include <optional>

#include <glm/vec2.hpp>

#include "engine/ui/UiRect.h"

namespace engine {

class Object;
class RectTransform;

// An element's rectangle in its own units (the pivot at the origin) and the map from those units to
// canvas units: a scale, then the canvas position of the pivot. UI elements do not rotate.
struct ElementFrame {
    UiRect localRect;
    glm::vec2 scale{1.0f};
    glm::vec2 origin{0.0f};

    glm::vec2 ToCanvas(glm::vec2 local) const { return origin + scale * local; }
    UiRect canvasRect() const { return UiRect::FromMinSize(ToCanvas(localRect.min()), localRect.size() * scale); }

    // The frame of a root canvas: the whole reference area, pivot at its centre.
    static ElementFrame RootCanvas();
    // The frame of a child placed by rect (none: it covers its parent) and scaled by localScale.
    static ElementFrame Child(const ElementFrame& parent, const RectTransform* rect, glm::vec2 localScale);
    // The frame of any object, found through its ancestors (layout groups above it and size fitters
    // on the way are applied first); none when no canvas is above it.
    [[nodiscard]] static std::optional<ElementFrame> Of(const Object& object);
};

}  // namespace engine
