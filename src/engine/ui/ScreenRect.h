#pragma once
#include <optional>

#include <glm/vec2.hpp>

#include "engine/ui/CanvasViewport.h"
#include "engine/ui/UiRect.h"

namespace engine {

class Object;
class RectTransform;

// Screen rectangle (pixels, top-left origin) of a UI element; none when it is not under a canvas.
// Without a viewport, the screen size of the current engine's Input is used.
[[nodiscard]] std::optional<UiRect> ScreenRect(const Object& element, const CanvasViewport& viewport);
[[nodiscard]] std::optional<UiRect> ScreenRect(const Object& element);
[[nodiscard]] std::optional<UiRect> ScreenRect(const RectTransform& rect);

// The part of the element's screen rectangle inside the clip of the masks above it (see RectMask);
// empty when it is wholly clipped out, none when it is not under a canvas.
[[nodiscard]] std::optional<UiRect> VisibleScreenRect(const Object& element, const CanvasViewport& viewport);

// The screen point of the element's centre.
[[nodiscard]] std::optional<glm::vec2> ScreenCenter(const Object& element, const CanvasViewport& viewport);
[[nodiscard]] std::optional<glm::vec2> ScreenCenter(const Object& element);

}  // namespace engine
