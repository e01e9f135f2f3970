/*
 * Works out the clip for an object by walking from it up to the root and intersecting the
 * rectangles of the active masks met on the way.
 */
#include "engine/ui/RectMask.h"

#include "engine/core/Object.h"
#include "engine/ui/ElementFrame.h"

namespace engine {

std::optional<UiRect> RectMask::Narrow(const std::optional<UiRect>& inherited, const UiRect& ownRect) {
    return inherited ? UiRect::Intersection(*inherited, ownRect) : ownRect;
}

std::optional<UiRect> RectMask::ClipOf(const Object& object) {
    std::optional<UiRect> clip;
    for (const Object* o = &object; o; o = o->parent()) {
        const RectMask* mask = o->GetComponent<RectMask>();
        if (!mask || !mask->isActiveAndEnabled()) continue;
        const std::optional<ElementFrame> frame = ElementFrame::Of(*o);
        // A mask whose object has no frame leaves the clip as it is.
        if (frame) clip = Narrow(clip, frame->canvasRect());
    }
    return clip;
}

}  // namespace engine
