/*
 * Looks for a batch of the item's texture from the newest back, stopping at the first other batch
 * the item overlaps, since joining an older one would draw it beneath.
 */
#include "platform/sdl/UiBatcher.h"

#include <algorithm>
#include <glm/common.hpp>

namespace platform::sdl {

namespace {

// Rectangles that only touch share no pixel: each pixel centre on a shared edge falls to one side.
bool Intersect(const UiBatcher::Rect& a, const UiBatcher::Rect& b) {
    return a.min.x < b.max.x && b.min.x < a.max.x && a.min.y < b.max.y && b.min.y < a.max.y;
}

}  // namespace

bool UiBatcher::Overlaps(const Batch& batch, const Rect& bounds) {
    if (!Intersect(batch.all, bounds)) return false;
    return std::any_of(batch.items.begin(), batch.items.end(), [&](const Rect& r) { return Intersect(r, bounds); });
}

size_t UiBatcher::Add(GLuint texture, const Rect& bounds) {
    // With 11 batches stop is 3, so indices 10 down to 3 are tried; with 8 or fewer, all are, and
    // the subtraction cannot wrap.
    const size_t stop = batches_.size() > kLookBack ? batches_.size() - kLookBack : 0;
    for (size_t b = batches_.size(); b > stop; --b) {
        Batch& batch = batches_[b - 1];
        // Tested before the overlap: the item is drawn after those already in this batch, so
        // covering them is fine.
        if (batch.texture == texture) {
            batch.all = {glm::min(batch.all.min, bounds.min), glm::max(batch.all.max, bounds.max)};
            batch.items.push_back(bounds);
            return b - 1;
        }
        if (Overlaps(batch, bounds)) break;
    }
    batches_.push_back({texture, bounds, {bounds}});
    return batches_.size() - 1;
}

}  // namespace platform::sdl
