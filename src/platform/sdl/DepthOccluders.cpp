#include "platform/sdl/DepthOccluders.h"

#include <algorithm>
#include <cmath>

namespace platform::sdl {

namespace {

// Each area is a scissored clear, which the driver turns into a draw prepared on the main thread:
// small areas cost more there than their fragments save, and a few large ones hold most of the gain.
constexpr int kMinPixels = 96 * 96;
constexpr size_t kMaxAreas = 12;
// The UI's depth test and its clear cost about 3 % of a frame; covering an eighth of the screen saves more.
constexpr int kUiTestShare = 8;

}  // namespace

void DepthOccluders::Set(std::span<const engine::UiDrawList::OpaqueArea> areas, glm::ivec2 screenSize) {
    boxes_.clear();
    const engine::UiRect screen{0.0f, 0.0f, static_cast<float>(screenSize.x), static_cast<float>(screenSize.y)};
    // Leaving an area out only costs what it would save: what it covers is drawn and then covered.
    std::vector<engine::UiDrawList::OpaqueArea> kept;
    for (const engine::UiDrawList::OpaqueArea& cover : areas) {
        const engine::UiRect shown = engine::UiRect::Intersection(cover.area, screen);
        if (shown.width * shown.height < static_cast<float>(kMinPixels)) continue;
        if (std::any_of(kept.begin(), kept.end(), [&](const auto& o) { return shown.Inside(o.area); })) continue;
        std::erase_if(kept, [&](const auto& o) { return o.area.Inside(shown); });
        kept.push_back({shown, cover.item});
    }
    if (kept.size() > kMaxAreas) {
        std::stable_sort(kept.begin(), kept.end(), [](const auto& a, const auto& b) {
            return a.area.width * a.area.height > b.area.width * b.area.height;
        });
        kept.resize(kMaxAreas);
        // Written in item order, so that where areas overlap the later item's depth stays.
        std::stable_sort(kept.begin(), kept.end(), [](const auto& a, const auto& b) { return a.item < b.item; });
    }
    long covered = 0;
    for (const auto& [r, item] : kept) {
        // Only pixels wholly inside the area.
        const int x0 = static_cast<int>(std::ceil(r.x)), x1 = static_cast<int>(std::floor(r.x + r.width));
        const int y0 = static_cast<int>(std::ceil(r.y)), y1 = static_cast<int>(std::floor(r.y + r.height));
        if (x1 <= x0 || y1 <= y0) continue;
        boxes_.push_back(Box{x0, screenSize.y - y1, x1 - x0, y1 - y0, item});
        covered += static_cast<long>(x1 - x0) * (y1 - y0);
    }
    worthTestingUi_ = covered * kUiTestShare >= static_cast<long>(screenSize.x) * screenSize.y;
}

void DepthOccluders::WriteNear(const GlApi& gl) const {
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

void DepthOccluders::WriteItems(const GlApi& gl, size_t itemCount) const {
    gl.DepthMask(GL_TRUE);
    gl.ClearDepthf(1.0f);
    gl.Clear(GL_DEPTH_BUFFER_BIT);
    if (boxes_.empty()) return;
    gl.Enable(GL_SCISSOR_TEST);
    for (const Box& box : boxes_) {
        // Half a step behind the item: its own quad passes however the two depths round.
        gl.ClearDepthf(ItemDepth(box.item, itemCount) + 0.5f / static_cast<float>(itemCount + 2));
        gl.Scissor(box.x, box.y, box.width, box.height);
        gl.Clear(GL_DEPTH_BUFFER_BIT);
    }
    gl.Disable(GL_SCISSOR_TEST);
    gl.ClearDepthf(1.0f);
}

}  // namespace platform::sdl
