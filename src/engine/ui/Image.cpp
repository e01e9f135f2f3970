#include "engine/ui/Image.h"

#include <algorithm>
#include <cmath>

#include "engine/ui/NineSlice.h"
#include "engine/ui/UiDrawContext.h"
#include "engine/ui/UiDrawList.h"

namespace engine {

namespace {

// Horizontal and vertical fills cut the quad and its picture area; radial fills are the renderer's.
void CutFill(UiDrawItem& item, FillMethod method, int origin, float amount) {
    const float cut = 1.0f - amount;
    if (method == FillMethod::Horizontal) {
        if (origin == 1) {
            item.rect.x += item.rect.width * cut;
            item.uv.x = cut;
        }
        item.rect.width *= amount;
        item.uv.width = amount;
    } else if (method == FillMethod::Vertical) {
        // Screen and picture rows both run top down: a fill from the bottom keeps the lower part.
        if (origin == 0) {
            item.rect.y += item.rect.height * cut;
            item.uv.y = cut;
        }
        item.rect.height *= amount;
        item.uv.height = amount;
    }
}

}  // namespace

void Image::SetFillAmount(float amount) { fillAmount_ = std::isnan(amount) ? 0.0f : std::clamp(amount, 0.0f, 1.0f); }

void Image::AppendDrawItems(const UiDrawContext& context, UiDrawList& out) {
    if (color.a <= 0.0f) return;
    // Content may hold any number; what is drawn stays within 0..1.
    const float amount = std::isnan(fillAmount_) ? 0.0f : std::clamp(fillAmount_, 0.0f, 1.0f);
    if (amount <= 0.0f) return;
    UiDrawItem item;
    item.kind = UiDrawItem::Kind::Quad;
    item.rect = context.screenRect();
    item.color = color;
    item.picture = sprite;
    item.fillMethod = fillMethod;
    item.fillAmount = amount;
    item.fillOrigin = fillOrigin;
    item.fillClockwise = fillClockwise;
    item.freezesBelow = freezeBehind;
    if (imageType == ImageType::Sliced && sprite && sprite->width > 0 && sprite->height > 0 &&
        fillMethod != FillMethod::Radial360) {
        AppendSliced(context, item, amount, out);
        return;
    }
    CutFill(item, fillMethod, fillOrigin, amount);
    out.items.push_back(std::move(item));
}

LayoutSize Image::AskedSize(int axis, glm::vec2) const {
    if (!preferPictureSize || !sprite) return {};
    return {0.0f, static_cast<float>(axis == 0 ? sprite->width : sprite->height), 0.0f};
}

void Image::AppendSliced(const UiDrawContext& context, const UiDrawItem& base, float amount, UiDrawList& out) const {
    const glm::vec2 pixelsPerTexel = borderScale * context.scale * context.viewport.scale;
    NineSlice slice =
        NineSlice::Of(base.rect, glm::vec2(sprite->width, sprite->height), border, pixelsPerTexel, fillCenter);
    if (amount < 1.0f) slice.CutToFill(base.rect, fillMethod, fillOrigin, amount);
    for (size_t i = 0; i < slice.count; ++i) {
        UiDrawItem part = base;
        part.rect = slice.parts[i].rect;
        part.uv = slice.parts[i].uv;
        // Already cut: the renderer must not fill the part again.
        part.fillAmount = 1.0f;
        out.items.push_back(std::move(part));
    }
}

}  // namespace engine
