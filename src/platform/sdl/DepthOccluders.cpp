#include "platform/sdl/DepthOccluders.h"

#include <algorithm>
#include <cmath>

namespace platform::sdl {

namespace {

// A scissored clear per area: below this the call costs more than the fragments it saves.
constexpr int kMinPixels = 48 * 48;

}  // namespace

void DepthOccluders::Set(std::span<const engine::UiRect> areas, glm::ivec2 screenSize) {
    boxes_.clear();
    const engine::UiRect screen{0.0f, 0.0f, static_cast<float>(screenSize.x), static_cast<float>(screenSize.y)};
    std::vector<engine::UiRect> kept;
    for (const engine::UiRect& area : areas) {
        const engine::UiRect shown = engine::UiRect::Intersection(area, screen);
        if (shown.width * shown.height < static_cast<float>(kMinPixels)) continue;
        const bool inside =
            std::any_of(kept.begin(), kept.end(), [&](const engine::UiRect& o) { return shown.Inside(o); });
        if (inside) continue;
        std::erase_if(kept, [&](const engine::UiRect& o) { return o.Inside(shown); });
        kept.push_back(shown);
    }
    for (const engine::UiRect& r : kept) {
        // Only pixels wholly inside the area.
        const int x0 = static_cast<int>(std::ceil(r.x)), x1 = static_cast<int>(std::floor(r.x + r.width));
        const int y0 = static_cast<int>(std::ceil(r.y)), y1 = static_cast<int>(std::floor(r.y + r.height));
        if (x1 <= x0 || y1 <= y0) continue;
        boxes_.push_back(Box{x0, screenSize.y - y1, x1 - x0, y1 - y0});
    }
}

void DepthOccluders::Write(const GlApi& gl) const {
    if (boxes_.empty()) return;
    gl.DepthMask(GL_TRUE);
    gl.ClearDepthf(0.0f);
    gl.Enable(GL_SCISSOR_TEST);
    for (const Box& box : boxes_) {
        gl.Scissor(box.x, box.y, box.width, box.height);
        gl.Clear(GL_DEPTH_BUFFER_BIT);
    }
    gl.Disable(GL_SCISSOR_TEST);
    gl.ClearDepthf(1.0f);
}

}  // namespace platform::sdl
