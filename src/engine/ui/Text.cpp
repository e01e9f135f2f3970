/*
 * Turns a label's text and style into draw items. Drawing and LayOutNow build their settings
 * through DrawSettings and share the one layout cache, so a query and a draw with equal inputs
 * cost one layout. Preferred sizes take another path: they are measured at one pixel per unit and
 * leave the cache alone. A live overlay can force one line, scroll the glyphs, and draw behind and
 * in front of them.
 */
#include "engine/ui/Text.h"

#include <span>

#include "engine/core/Engine.h"
#include "engine/core/Object.h"
#include "engine/ui/ElementFrame.h"
#include "engine/ui/UiDrawContext.h"
#include "engine/ui/UiDrawList.h"
#include "engine/ui/UiSystem.h"

namespace engine {

namespace {

// A scrolled single line: the glyphs that lie wholly inside the rectangle once moved left by scroll.
std::span<const TextGlyph> VisibleRun(const LaidOutLabel& label, float scroll) {
    // Half a pixel of tolerance keeps rounding from dropping a glyph that sits right at an edge.
    constexpr float kSlack = 0.5f;
    const std::span<const TextGlyph> glyphs = label.laid.glyphs;
    const float scale = label.laid.pixelSize / Font::kBakeSize;
    // Pens must grow along the run, which holds for a single line only. With width 100 and scroll
    // 30, a pen at 29 gives -1 and is skipped, while a right edge at 130.4 gives 100.4 and stays.
    size_t first = 0;
    while (first < glyphs.size() && glyphs[first].pen.x - scroll < -kSlack) ++first;
    size_t end = first;
    while (end < glyphs.size()) {
        const float right = glyphs[end].pen.x + label.font->glyph(glyphs[end].codepoint).advance * scale - scroll;
        if (right > label.rect.width + kSlack) break;
        ++end;
    }
    return glyphs.subspan(first, end - first);
}

}  // namespace

TextSettings Text::Settings(float pixelsPerUnit) const {
    TextSettings s;
    s.fontSize = static_cast<float>(fontSize);
    s.pixelsPerUnit = pixelsPerUnit;
    s.alignment = alignment;
    s.horizontalOverflow = horizontalOverflow;
    s.verticalOverflow = verticalOverflow;
    s.lineSpacing = lineSpacing;
    s.bestFit = bestFit;
    s.minFontSize = minFontSize;
    s.maxFontSize = maxFontSize;
    s.face = fontStyle;
    return s;
}

// Without a UI the fixed font stands in, so a size can still be asked for. Best fit plays no part
// here: Measure uses fontSize.
glm::vec2 Text::Measured(float maxWidth) const {
    Engine* engine = Engine::Current();
    UiSystem* ui = Current<UiSystem>();
    const FontRef font = ui ? ui->fonts(*engine).Get(fontStyle) : Font::Fixed();
    return TextLayout::Measure(*font, text, Settings(), maxWidth);
}

// A width of 0 turns wrapping off in Measure.
float Text::PreferredWidth() const { return Measured(0.0f).x; }

float Text::PreferredHeight(float width) const { return Measured(width).y; }

// Null when the component is gone, inactive, disabled or no TextOverlay, so callers test one
// pointer.
TextOverlay* Text::LiveOverlay() const {
    Component* owner = overlay_.get();
    return owner && owner->isActiveAndEnabled() ? dynamic_cast<TextOverlay*>(owner) : nullptr;
}

TextSettings Text::DrawSettings(float pixelsPerUnit, const TextOverlay* overlay) const {
    TextSettings s = Settings(pixelsPerUnit);
    if (overlay && overlay->OneLine()) s.horizontalOverflow = HorizontalOverflow::Overflow;
    return s;
}

std::optional<LaidOutLabel> Text::LayOutNow() {
    Engine* engine = Engine::Current();
    UiSystem* ui = Current<UiSystem>();
    const std::optional<ElementFrame> frame = ElementFrame::Of(gameObject());
    if (!ui || !frame) return std::nullopt;
    const CanvasViewport view = ui->viewport(*engine);
    const UiRect rect = view.ToScreen(frame->canvasRect());
    // The same product as in AppendDrawItems, so both ask the cache for the same layout. Scales 2
    // and 1.5 give 3 pixels per unit, and a 14 unit font 42 pixels.
    const TextSettings settings = DrawSettings(frame->scale.y * view.scale, LiveOverlay());
    const FontRef& font = ui->fonts(*engine).Get(fontStyle);
    if (!font) return std::nullopt;
    return LaidOutLabel{layout_.Get(font, text, rect.size(), settings), rect, text, font, settings};
}

// The height depends on size.x, so the width must be settled before axis 1 is asked.
LayoutSize Text::AskedSize(int axis, glm::vec2 size) const {
    return {0.0f, axis == 0 ? PreferredWidth() : PreferredHeight(size.x), 0.0f};
}

void Text::AppendDrawItems(const UiDrawContext& context, UiDrawList& out) {
    TextOverlay* overlay = LiveOverlay();
    const bool outlined = outlineWidth > 0.0f && outlineColor.a > 0.0f;
    const bool glyphsShow = !text.empty() && (color.a > 0.0f || outlined);
    // An overlay keeps an empty or transparent label going, since it may draw without glyphs.
    if (!glyphsShow && !overlay) return;
    const UiRect rect = context.screenRect();
    const TextSettings settings = DrawSettings(context.scale.y * context.viewport.scale, overlay);
    const FontRef& font = context.fonts.Get(fontStyle);
    if (!font) return;
    const LaidOutLabel label{layout_.Get(font, text, rect.size(), settings), rect, text, font, settings};
    if (!overlay) return AppendGlyphs(label, std::nullopt, out);
    // No scroll draws every glyph; a scroll of 0 still limits them to the rectangle.
    const std::optional<float> scroll = overlay->HorizontalScroll(label);
    overlay->AppendBehindGlyphs(label, scroll.value_or(0.0f), out);
    if (glyphsShow) AppendGlyphs(label, scroll, out);
    overlay->AppendInFrontOfGlyphs(label, scroll.value_or(0.0f), out);
}

void Text::AppendGlyphs(const LaidOutLabel& label, std::optional<float> scroll, UiDrawList& out) const {
    const std::span<const TextGlyph> glyphs = scroll ? VisibleRun(label, *scroll) : label.laid.glyphs;
    if (glyphs.empty()) return;
    // Pens are relative to the rectangle's corner. A corner at (200, 50) scrolled by 30 gives
    // (170, 50).
    const glm::vec2 offset = label.rect.min() - glm::vec2(scroll.value_or(0.0f), 0.0f);
    UiDrawItem item;
    item.kind = UiDrawItem::Kind::Text;
    item.rect = label.rect;
    item.color = color;
    item.textOffset = out.AddText(text);
    item.textLength = text.size();
    item.glyphOffset = out.AddGlyphs(glyphs, offset);
    item.glyphCount = glyphs.size();
    item.fontSize = label.laid.pixelSize;
    if (outlineWidth > 0.0f && outlineColor.a > 0.0f) {
        item.outlineColor = outlineColor;
        // From label units to pixels, so the outline scales with the glyphs.
        item.outlineWidth = outlineWidth * label.settings.pixelsPerUnit;
    }
    out.items.push_back(std::move(item));
}

}  // namespace engine
