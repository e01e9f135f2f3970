#pragma once
#include <cstddef>

#include "engine/ui/UiRect.h"

namespace engine {

class UiDrawList;
class UiFonts;
struct CanvasViewport;
struct UiDrawItem;
struct UiElement;

// Screen rectangle an item may draw in: a quad's rectangle; for text its label's rectangle and a
// margin around each glyph's pen (glyphs may overflow the label, and their bitmaps are the
// renderer's to know).
UiRect ItemBounds(const UiDrawList& list, const UiDrawItem& item);

// Clips the items from `first` on to `clip` (screen pixels): those wholly outside are dropped, those
// that cross its edge carry it.
void ClipItems(UiDrawList& list, size_t first, const UiRect& clip);

// Appends what a collected element shows this frame, clipped to its masks.
void AppendElementItems(const UiElement& element, const CanvasViewport& viewport, UiFonts& fonts, UiDrawList& out);

}  // namespace engine
