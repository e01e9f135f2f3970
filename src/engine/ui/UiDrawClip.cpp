/*
 * Lets an element's graphic append its draw items, then cuts those items to the element's mask.
 * ItemBounds decides for each one whether it is dropped, kept whole or kept with a clip rectangle.
 */
#include "engine/ui/UiDrawClip.h"

#include <algorithm>

#include <glm/common.hpp>

#include "engine/ui/CanvasLayers.h"
#include "engine/ui/Graphic.h"
#include "engine/ui/UiDrawContext.h"
#include "engine/ui/UiDrawList.h"

namespace engine {

UiRect ItemBounds(const UiDrawList& list, const UiDrawItem& item) {
    if (item.kind != UiDrawItem::Kind::Text) return item.rect;
    glm::vec2 low = item.rect.min(), high = item.rect.max();
    for (const TextGlyph& g : list.GlyphsOf(item)) {
        // No glyph of our faces reaches farther than this from its pen.
        const float reach = g.size * 1.5f + item.outlineWidth;
        // With size 20 and outline 2 the reach is 32, so a pen at (100, 50) widens the bounds to
        // at least 68..132 across and 18..82 down.
        low = glm::min(low, g.pen - glm::vec2(reach));
        high = glm::max(high, g.pen + glm::vec2(reach));
    }
    return UiRect::FromMinMax(low, high);
}

void ClipItems(UiDrawList& list, size_t first, const UiRect& clip) {
    size_t kept = first;
    for (size_t i = first; i < list.items.size(); ++i) {
        const UiRect bounds = ItemBounds(list, list.items[i]);
        if (!bounds.Overlaps(clip)) continue;
        if (!bounds.Inside(clip)) list.items[i].clip = clip;
        // Closes gaps in place, keeping the draw order: with first 3 and six items, dropping item
        // 4 moves item 5 to 4 and leaves five.
        if (kept != i) list.items[kept] = std::move(list.items[i]);
        ++kept;
    }
    list.items.resize(kept);
}

void AppendElementItems(const UiElement& element, const CanvasViewport& viewport, UiFonts& fonts, UiDrawList& out) {
    const size_t first = out.items.size();
    element.graphic->AppendDrawItems(UiDrawContext{element.canvasRect, element.scale, viewport, fonts}, out);
    if (element.clip) ClipItems(out, first, viewport.ToScreen(*element.clip));
}

}  // namespace engine
