#include "engine/ui/UiOcclusion.h"

#include <algorithm>
#include <vector>

namespace engine {

namespace {

// Smaller opaque quads seldom hide anything whole; leaving them out keeps the test per item short.
constexpr float kMinOccluderArea = 24.0f * 24.0f;

UiRect ShownArea(const UiDrawItem& item) { return item.clip ? UiRect::Intersection(item.rect, *item.clip) : item.rect; }

bool IsOpaque(const UiDrawItem& item, OpaqueRegions& regions) {
    if (item.kind != UiDrawItem::Kind::Quad || item.color.a < 1.0f) return false;
    if (item.fillMethod == FillMethod::Radial360 && item.fillAmount < 1.0f) return false;
    return !item.picture || regions.IsOpaque(item.picture, item.uv);
}

// The pixels certainly covered: the area less a pixel on each side, where edge pixels blend.
UiRect Inner(const UiRect& area) {
    return UiRect{area.x + 1.0f, area.y + 1.0f, std::max(0.0f, area.width - 2.0f), std::max(0.0f, area.height - 2.0f)};
}

}  // namespace

void CullHiddenItems(UiDrawList& list, OpaqueRegions& regions) {
    list.opaqueAreas.clear();
    std::vector<bool> hidden(list.items.size(), false);
    for (size_t i = list.items.size(); i-- > 0;) {
        const UiDrawItem& item = list.items[i];
        const UiRect area = ShownArea(item);
        if (item.kind == UiDrawItem::Kind::Quad) {
            hidden[i] = std::any_of(list.opaqueAreas.begin(), list.opaqueAreas.end(),
                                    [&](const UiDrawList::OpaqueArea& cover) { return area.Inside(cover.area); });
        }
        if (hidden[i] || area.width * area.height < kMinOccluderArea || !IsOpaque(item, regions)) continue;
        const UiRect inner = Inner(area);
        if (!inner.empty()) list.opaqueAreas.push_back({inner, i});
    }
    // Found top down; listed in item order, by the items' places once the hidden ones are gone.
    std::reverse(list.opaqueAreas.begin(), list.opaqueAreas.end());
    std::vector<size_t> newIndex(list.items.size(), 0);
    size_t kept = 0;
    for (size_t i = 0; i < list.items.size(); ++i) {
        newIndex[i] = kept;
        if (hidden[i]) continue;
        if (kept != i) list.items[kept] = std::move(list.items[i]);
        ++kept;
    }
    list.items.resize(kept);
    for (UiDrawList::OpaqueArea& cover : list.opaqueAreas) cover.item = newIndex[cover.item];
}

}  // namespace engine
