#pragma once
#include <span>
#include <vector>

#include <glm/vec2.hpp>

#include "engine/ui/UiRect.h"
#include "platform/sdl/GlApi.h"

namespace platform::sdl {

// Screen areas the UI covers with opaque pictures, written into the depth buffer at the near plane
// so that the 3D view's fragments beneath them fail the depth test before they are shaded.
class DepthOccluders {
public:
    // Keeps the whole pixels of the areas (screen pixels, y down) that are large enough to matter and
    // not inside another one.
    void Set(std::span<const engine::UiRect> areas, glm::ivec2 screenSize);
    // Writes them into the current framebuffer's depth buffer (after a camera cleared it).
    void Write(const GlApi& gl) const;
    [[nodiscard]] size_t count() const { return boxes_.size(); }

private:
    struct Box {
        int x, y, width, height;  // GL window pixels, y up
    };
    std::vector<Box> boxes_;
};

}  // namespace platform::sdl
