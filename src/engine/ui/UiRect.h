#pragma once
#include <glm/common.hpp>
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
    [[nodiscard]] bool Contains(glm::vec2 p) const {
        return p.x >= x && p.x < x + width && p.y >= y && p.y < y + height;
    }
    // Share some area; rectangles that only touch share none.
    [[nodiscard]] bool Overlaps(const UiRect& o) const {
        return x < o.x + o.width && o.x < x + width && y < o.y + o.height && o.y < y + height;
    }
    // Wholly inside o (edges may coincide).
    [[nodiscard]] bool Inside(const UiRect& o) const {
        return x >= o.x && y >= o.y && x + width <= o.x + o.width && y + height <= o.y + o.height;
    }
    [[nodiscard]] bool empty() const { return width <= 0.0f || height <= 0.0f; }
    [[nodiscard]] bool operator==(const UiRect&) const = default;

    static UiRect FromMinSize(glm::vec2 min, glm::vec2 size) { return {min.x, min.y, size.x, size.y}; }
    static UiRect FromMinMax(glm::vec2 min, glm::vec2 max) { return {min.x, min.y, max.x - min.x, max.y - min.y}; }
    // The common part of a and b; empty (zero size, never negative) when they do not overlap.
    static UiRect Intersection(const UiRect& a, const UiRect& b) {
        const glm::vec2 low = glm::max(a.min(), b.min());
        const glm::vec2 high = glm::max(low, glm::min(a.max(), b.max()));
        return FromMinMax(low, high);
    }
};

}  // namespace engine
