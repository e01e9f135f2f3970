#pragma once
#include <glm/vec2.hpp>
#include <span>
#include <vector>

#include "platform/sdl/UiVertex.h"

namespace platform::sdl {

// An axis-aligned clip rectangle in the vertices' x and y (screen pixels).
struct ClipRect {
    glm::vec2 min{0.0f}, max{0.0f};
};

// Appends the parts of the triangles (three vertices each) that lie inside clip, as triangles, with
// texture coordinates and colours interpolated at the cuts, so a picture is cut, never squeezed.
// Triangles wholly inside are copied as they are, those wholly outside dropped.
void ClipTriangles(std::span<const UiVertex> triangles, const ClipRect& clip, std::vector<UiVertex>& out);

}  // namespace platform::sdl
