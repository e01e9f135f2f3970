#include "engine/ui/Text.h"

#include "engine/core/Engine.h"
#include "engine/ui/UiDrawContext.h"
#include "engine/ui/UiDrawList.h"
#include "engine/ui/UiSystem.h"

namespace engine {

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

glm::vec2 Text::Measured(float maxWidth) const {
    Engine* engine = Engine::Current();
    UiSystem* ui = engine ? engine->GetSystem<UiSystem>() : nullptr;
    const FontRef font = ui ? ui->fonts(*engine).Get(fontStyle) : Font::Fixed();
    return TextLayout::Measure(*font, text, Settings(), maxWidth);
}

float Text::PreferredWidth() const { return Measured(0.0f).x; }

float Text::PreferredHeight(float width) const { return Measured(width).y; }

LayoutSize Text::AskedSize(int axis, glm::vec2 size) const {
    return {0.0f, axis == 0 ? PreferredWidth() : PreferredHeight(size.x), 0.0f};
}

void Text::AppendDrawItems(const UiDrawContext& context, UiDrawList& out) {
    const bool outlined = outlineWidth > 0.0f && outlineColor.a > 0.0f;
    if (text.empty() || (color.a <= 0.0f && !outlined)) return;
    const UiRect rect = context.screenRect();
    const float pixelsPerUnit = context.scale.y * context.viewport.scale;
    const LaidOutText& laid = layout_.Get(context.fonts.Get(fontStyle), text, rect.size(), Settings(pixelsPerUnit));
    if (laid.glyphs.empty()) return;
    UiDrawItem item;
    item.kind = UiDrawItem::Kind::Text;
    item.rect = rect;
    item.color = color;
    item.textOffset = out.AddText(text);
    item.textLength = text.size();
    item.glyphOffset = out.AddGlyphs(laid.glyphs, rect.min());
    item.glyphCount = laid.glyphs.size();
    item.fontSize = laid.pixelSize;
    if (outlined) {
        item.outlineColor = outlineColor;
        item.outlineWidth = outlineWidth * pixelsPerUnit;
    }
    out.items.push_back(std::move(item));
}

}  // namespace engine
