/*
 * Works out what one element asks of a layout along an axis. Of walks the enabled components,
 * keeps the largest of each value its LayoutSource components ask, and applies the LayoutElement
 * after the walk, so that its values win whatever the component order. Ignored answers separately
 * whether the element is left out.
 */
#include "engine/ui/LayoutSize.h"

#include <algorithm>

#include "engine/core/Object.h"
#include "engine/ui/ExactComponent.h"
#include "engine/ui/LayoutElement.h"
#include "engine/ui/RectTransform.h"

namespace engine {

namespace {

LayoutSize Largest(const LayoutSize& a, const LayoutSize& b) {
    return {std::max(a.min, b.min), std::max(a.preferred, b.preferred), std::max(a.flexible, b.flexible)};
}

// Zero counts as set, so an override can also lower a value to nothing.
void Override(float value, float& out) {
    if (value >= 0.0f) out = value;
}

}  // namespace

LayoutSize LayoutSize::Of(const Object& element, int axis, glm::vec2 size) {
    LayoutSize result;
    const LayoutElement* overrides = nullptr;
    element.ForEachComponent([&](Component& c) {
        // Every element has a rect, which asks for nothing: skipped without a cast.
        if (!c.enabled() || typeid(c) == typeid(RectTransform)) return;
        if (const auto* source = dynamic_cast<const LayoutSource*>(&c)) {
            result = Largest(result, source->AskedSize(axis, size));
        } else if (typeid(c) == typeid(LayoutElement) && !overrides) {
            overrides = static_cast<const LayoutElement*>(&c);
        }
    });
    if (overrides) {
        Override(axis == 0 ? overrides->minWidth : overrides->minHeight, result.min);
        Override(axis == 0 ? overrides->preferredWidth : overrides->preferredHeight, result.preferred);
        Override(axis == 0 ? overrides->flexibleWidth : overrides->flexibleHeight, result.flexible);
    }
    // Done last, because an override can lift min past preferred: min 50 with preferred 30 gives
    // preferred 50.
    result.preferred = std::max(result.preferred, result.min);
    return result;
}

bool LayoutSize::Ignored(const Object& element) {
    const LayoutElement* e = ExactComponent<LayoutElement>(element);
    return e && e->enabled() && e->ignoreLayout;
}

}  // namespace engine
