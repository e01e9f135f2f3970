#pragma once
#include <optional>

#include "engine/core/Component.h"
#include "engine/ui/UiRect.h"

namespace engine {

class Object;

// Clips everything drawn at or below its object to the object's rectangle; masks inside masks clip
// to the common part. A graphic wholly outside its clip is neither drawn nor hit; one partly inside
// is cut at the edge. An element (of some size) wholly outside is skipped with everything below it,
// so a long list inside a masked viewport costs only the rows in view, and a child reaching out of
// such an element's rectangle does not show on its own.
class RectMask : public Component {
public:
    ENGINE_COMPONENT(RectMask)

    // The clip that applies to the object (canvas units, possibly empty): the common part of the
    // rectangles of the live masks on it and its ancestors; none when no mask applies.
    [[nodiscard]] static std::optional<UiRect> ClipOf(const Object& object);
    // The clip below an object whose own frame is `ownRect`: the one it inherits, cut by its mask.
    [[nodiscard]] static std::optional<UiRect> Narrow(const std::optional<UiRect>& inherited, const UiRect& ownRect);
};

}  // namespace engine
