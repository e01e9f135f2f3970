/*
 * Lays out a label at raster size in pixels and appends it with the object's transform and a
 * factor from pixels to world units.
 */
#include "engine/ui/TextMesh3D.h"

#include "engine/core/Transform.h"
#include "engine/ui/UiDrawList.h"
#include "engine/ui/UiFonts.h"

namespace engine {

void TextMesh3D::AppendDrawItem(UiFonts& fonts, UiDrawList& out) {
    if (text.empty()) return;
    const float pixels = fontSize > 0 ? static_cast<float>(fontSize) : 32.0f;
    TextSettings settings;
    settings.fontSize = pixels;
    settings.alignment = anchor;
    // The rectangle has no width, so wrapping would break at every space.
    settings.horizontalOverflow = HorizontalOverflow::Overflow;
    settings.face = fontStyle;
    const FontRef& font = fonts.Get(fontStyle);
    // Around the object's position: a rectangle of no size, aligned by the anchor.
    const LaidOutText& laid = layout_.Get(font, text, {0.0f, 0.0f}, settings);
    // Also covers a missing font, for which the cache gives an empty layout, so font can be
    // dereferenced below.
    if (laid.glyphs.empty()) return;
    WorldTextItem item;
    const Transform& t = transform();
    item.position = t.position();
    item.rotation = t.rotation();
    item.scale = t.lossyScale();
    item.color = color;
    item.textOffset = out.AddText(text);
    item.textLength = text.size();
    item.glyphOffset = out.AddGlyphs(laid.glyphs, {0.0f, 0.0f});
    item.glyphCount = laid.glyphs.size();
    item.fontSize = pixels;
    // One line's height in pixels maps to characterSize: a size of 1 over 40 pixels gives 0.025.
    item.worldPerPixel = characterSize / (font->lineHeight() * pixels / Font::kBakeSize);
    if (outlineWidth > 0.0f && outlineColor.a > 0.0f) {
        item.outlineColor = outlineColor;
        item.outlineWidth = outlineWidth;
    }
    out.worldTexts.push_back(item);
}

}  // namespace engine
