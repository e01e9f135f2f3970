#pragma once
#include <cstddef>
#include <glm/vec2.hpp>
#include <vector>

#include "platform/sdl/GlApi.h"

namespace platform::sdl {

// Groups UI items into as few draws as their pictures allow without changing what is seen: an item
// may be drawn earlier, in the last earlier run of its picture, when nothing it would pass overlaps it.
// Pictures and labels that alternate on a screen thus take one draw each instead of one per item,
// and the UI shader needs only one texture lookup per pixel.
class UiBatcher {
public:
    struct Rect {
        glm::vec2 min{0.0f}, max{0.0f};
    };

    void Clear() { batches_.clear(); }
    // The batch the item joins; batches draw in index order, items within one in the order added.
    size_t Add(GLuint texture, const Rect& bounds);
    size_t batchCount() const { return batches_.size(); }
    GLuint textureOf(size_t batch) const { return batches_[batch].texture; }

    // How far back an item looks for its picture: keeps a screen of many items linear.
    static constexpr size_t kLookBack = 8;

private:
    struct Batch {
        GLuint texture = 0;
        Rect all;
        std::vector<Rect> items;
    };
    static bool Overlaps(const Batch& batch, const Rect& bounds);

    std::vector<Batch> batches_;
};

}  // namespace platform::sdl
