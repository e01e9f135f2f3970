#include "engine/ui/LayoutSize.h"

#include <algorithm>

#include "engine/core/Object.h"
#include "engine/ui/Image.h"
#include "engine/ui/LayoutElement.h"
#include "engine/ui/LayoutGroup.h"
#include "engine/ui/Text.h"

namespace engine {

namespace {

LayoutSize Largest(const LayoutSize& a, const LayoutSize& b) {
    return {std::max(a.min, b.min), std::max(a.preferred, b.preferred), std::max(a.flexible, b.flexible)};
}

LayoutSize OfComponent(const Component& c, int axis, glm::vec2 size) {
    if (const auto* group = dynamic_cast<const LayoutGroup*>(&c)) return group->Measure(axis, size);
    if (const auto* text = dynamic_cast<const Text*>(&c)) {
        const float preferred = axis == 0 ? text->PreferredWidth() : text->PreferredHeight(size.x);
        return {0.0f, preferred, 0.0f};
    }
    if (const auto* image = dynamic_cast<const Image*>(&c)) {
        if (!image->preferPictureSize || !image->sprite) return {};
        const float picture = static_cast<float>(axis == 0 ? image->sprite->width : image->sprite->height);
        return {0.0f, picture, 0.0f};
    }
    return {};
}

void Override(float value, float& out) {
    if (value >= 0.0f) out = value;
}

}  // namespace

LayoutSize LayoutSize::Of(const Object& element, int axis, glm::vec2 size) {
    LayoutSize result;
    const LayoutElement* overrides = nullptr;
    element.ForEachComponent([&](Component& c) {
        if (!c.enabled()) return;
        if (auto* e = dynamic_cast<const LayoutElement*>(&c)) {
            if (!overrides) overrides = e;
            return;
        }
        result = Largest(result, OfComponent(c, axis, size));
    });
    if (overrides) {
        Override(axis == 0 ? overrides->minWidth : overrides->minHeight, result.min);
        Override(axis == 0 ? overrides->preferredWidth : overrides->preferredHeight, result.preferred);
        Override(axis == 0 ? overrides->flexibleWidth : overrides->flexibleHeight, result.flexible);
    }
    result.preferred = std::max(result.preferred, result.min);
    return result;
}

bool LayoutSize::Ignored(const Object& element) {
    const LayoutElement* e = element.GetComponent<LayoutElement>();
    return e && e->enabled() && e->ignoreLayout;
}

}  // namespace engine
