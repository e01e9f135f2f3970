#pragma once
#include <glm/vec2.hpp>

namespace engine {

// An axis-aligned rectangle. In canvas space (x, y) is the lower-left corner and y grows upward; in
// screen space (x, y) is the top-left corner and y grows downward.
struct UiRect {
    float x = 0.0f;
    float y = 0.0f;
    float width = 0.0f;
    float height = 0.0f;

    glm::vec2 min() const { return {x, y}; }
    glm::vec2 max() const { return {x + width, y + height}; }
    glm::vec2 size() const { return {width, height}; }
    glm::vec2 center() const { return {x + width * 0.5f, y + height * 0.5f}; }
    // Half-open, so two touching rectangles never both contain a point on their shared edge.
    bool Contains(glm::vec2 p) const { return p.x >= x && p.x < x + width && p.y >= y && p.y < y + height; }
    bool operator==(const UiRect&) const = default;

    static UiRect FromMinSize(glm::vec2 min, glm::vec2 size) { return {min.x, min.y, size.x, size.y}; }
};

}  // namespace engine
