#pragma once
#include <glm/vec2.hpp>

#include "engine/ui/UiRect.h"

namespace engine {

// How the canvas reference area (1080 x 1920, portrait) sits on the screen: scaled uniformly so that
// it fits, aspect kept, centred. Canvas space has its origin at the lower-left corner of the reference
// area with y up; screen space is in pixels from the top-left corner with y down.
struct CanvasViewport {
    static constexpr glm::vec2 kReferenceResolution{1080.0f, 1920.0f};

    glm::vec2 screenSize = kReferenceResolution;
    float scale = 1.0f;  // screen pixels per canvas unit
    glm::vec2 offset{0.0f};  // screen position of the reference area's top-left corner

    static CanvasViewport ForScreen(glm::ivec2 screenPixels);
    // For the screen size of the current engine's Input (the reference size without one).
    static CanvasViewport ForCurrentScreen();

    glm::vec2 ToScreen(glm::vec2 canvasPoint) const;
    glm::vec2 ToCanvas(glm::vec2 screenPoint) const;
    UiRect ToScreen(const UiRect& canvasRect) const;
};

}  // namespace engine
