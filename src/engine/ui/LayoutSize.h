#pragma once
#include <glm/vec2.hpp>

namespace engine {

class Object;

// What an element asks of a layout along one axis, in its parent's units.
struct LayoutSize {
    float min = 0.0f;
    float preferred = 0.0f;
    float flexible = 0.0f;  // weight in the space left over; 0 takes none

    [[nodiscard]] bool operator==(const LayoutSize&) const = default;

    // The sizes an element gives along axis (0 width, 1 height), its `size` as laid out so far (for
    // the height, its width is final: text wraps at it). From its enabled layout group, Text and Image
    // (the largest of each value), then its LayoutElement's values where set; preferred is never below
    // min. An element with none of these asks for nothing.
    static LayoutSize Of(const Object& element, int axis, glm::vec2 size);
    // Taken out of layout by an enabled LayoutElement.
    [[nodiscard]] static bool Ignored(const Object& element);
};

// A component that asks layouts for a size: layout groups, Text and Image. An element asks for the
// largest of what its enabled sources ask (see LayoutSize::Of).
class LayoutSource {
public:
    virtual ~LayoutSource() = default;
    virtual LayoutSize AskedSize(int axis, glm::vec2 size) const = 0;
};

}  // namespace engine
