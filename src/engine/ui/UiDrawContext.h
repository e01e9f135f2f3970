#pragma once
#include <glm/vec2.hpp>

#include "engine/ui/CanvasViewport.h"
#include "engine/ui/UiFonts.h"
#include "engine/ui/UiRect.h"

namespace engine {

// Where a graphic draws this frame: its rectangle on the canvas, the canvas units per unit of its
// own (its scale and its ancestors'), how the canvas sits on the screen, and the UI's fonts.
struct UiDrawContext {
    UiRect canvasRect;
    glm::vec2 scale{1.0f};
    const CanvasViewport& viewport;
    UiFonts& fonts;

    UiRect screenRect() const { return viewport.ToScreen(canvasRect); }
};

}  // namespace engine
