/*
 * Tells whether an element shows, and if not, why. VisibilityOf rules out inactive objects, then
 * collects the canvas layers and builds the draw items of the graphics at or below the element
 * until one yields something. Only when none does are the clips consulted, to tell a clipped
 * element from one with nothing to draw.
 */
#include "engine/ui/ElementVisibility.h"

#include <optional>

#include "engine/core/Engine.h"
#include "engine/core/Object.h"
#include "engine/ui/CanvasLayers.h"
#include "engine/ui/ElementFrame.h"
#include "engine/ui/Graphic.h"
#include "engine/ui/RectMask.h"
#include "engine/ui/UiDrawClip.h"
#include "engine/ui/UiDrawList.h"
#include "engine/ui/UiSystem.h"

namespace engine {

namespace {

[[nodiscard]] bool IsAtOrBelow(const Object& object, const Object& top) {
    for (const Object* o = &object; o; o = o->parent()) {
        if (o == &top) return true;
    }
    return false;
}

// The element, or an ancestor of some size that takes it along, lies wholly outside its clip.
[[nodiscard]] bool OutsideItsClip(const Object& element) {
    for (const Object* o = &element; o; o = o->parent()) {
        const std::optional<UiRect> clip = RectMask::ClipOf(*o);
        // The climb ends at the first object without a clip or a frame.
        if (!clip) return false;
        const std::optional<ElementFrame> frame = ElementFrame::Of(*o);
        if (!frame) return false;
        const UiRect rect = frame->canvasRect();
        // An empty ancestor is passed over, because its children can still lie inside the clip;
        // for the element itself an empty rectangle counts.
        if (!rect.Overlaps(*clip) && (o == &element || !rect.empty())) return true;
    }
    return false;
}

}  // namespace

ElementVisibility VisibilityOf(Engine& engine, const Object& element) {
    if (!element.activeInHierarchy()) return ElementVisibility::Inactive;
    UiSystem* ui = engine.GetSystem<UiSystem>();
    if (ui) {
        const CanvasViewport view = ui->viewport(engine);
        UiFonts& fonts = ui->fonts(engine);
        const CanvasLayers& layers = ui->CollectLayers(engine);
        UiDrawList drawn;
        for (size_t l = 0; l < layers.layerCount(); ++l) {
            for (const UiElement& e : layers.layer(l).elements) {
                if (!IsAtOrBelow(e.graphic->gameObject(), element)) continue;
                // The list is shared by all the elements tried, so it is emptied first and its
                // items then belong to this element alone.
                drawn.Clear();
                AppendElementItems(e, view, fonts, drawn);
                if (!drawn.items.empty()) return ElementVisibility::Visible;
            }
        }
    }
    return OutsideItsClip(element) ? ElementVisibility::Clipped : ElementVisibility::NotDrawn;
}

const char* VisibilityName(ElementVisibility visibility) {
    switch (visibility) {
        case ElementVisibility::Visible: return "visible";
        case ElementVisibility::Inactive: return "inactive";
        case ElementVisibility::Clipped: return "clipped";
        case ElementVisibility::NotDrawn: return "not drawn";
    }
    // Reached only by a value outside the enumerators.
    return "not drawn";
}

}  // namespace engine
