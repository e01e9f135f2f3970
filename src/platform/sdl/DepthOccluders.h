#pragma once
#include <cstddef>
#include <span>
#include <vector>

#include <glm/vec2.hpp>

#include "engine/ui/UiDrawList.h"
#include "platform/sdl/GlApi.h"

namespace platform::sdl {

// Screen areas the UI covers with opaque pictures, written into the depth buffer so that fragments
// beneath them fail the depth test before they are shaded: the 3D view's (at the near plane, after
// each camera's clear) and those of earlier UI items (at the depth of the item that covers them).
class DepthOccluders {
public:
    // Keeps the whole pixels of the areas (screen pixels, y down) that are large enough to matter and
    // not inside another one, in item order.
    void Set(std::span<const engine::UiDrawList::OpaqueArea> areas, glm::ivec2 screenSize);
    // For the 3D view: every area at the near plane.
    void WriteNear(const GlApi& gl) const;
    // For the UI: clears the depth buffer, then every area at its item's depth, later items last.
    void WriteItems(const GlApi& gl, size_t itemCount) const;
    [[nodiscard]] size_t count() const { return boxes_.size(); }
    // Whether the areas cover enough of the screen to pay for a depth test on every UI fragment.
    [[nodiscard]] bool worthTestingUi() const { return worthTestingUi_; }

    // The window depth of the UI item at index `item` of `count`: later items are nearer, so an item
    // passes a less-or-equal test only where no later opaque area was written.
    static float ItemDepth(size_t item, size_t count) {
        return 1.0f - static_cast<float>(item + 1) / static_cast<float>(count + 2);
    }

private:
    struct Box {
        int x, y, width, height;  // GL window pixels, y up
        size_t item;
    };
    std::vector<Box> boxes_;
    bool worthTestingUi_ = false;
};

}  // namespace platform::sdl
