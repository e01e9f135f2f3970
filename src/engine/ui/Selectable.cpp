#include "engine/ui/Selectable.h"

namespace engine {

void Selectable::CopyCodeStateFrom(const Component& original) {
    if (const auto* from = dynamic_cast<const Selectable*>(&original)) {
        onPointerDown = from->onPointerDown;
        onPointerUp = from->onPointerUp;
    }
}

void Selectable::OnPointerDown(const PointerData&) {
    if (!IsInteractable()) return;
    pressed_ = true;
    onPointerDown.Invoke();
}

void Selectable::OnPointerUp(const PointerData&) {
    // A press that began while interactable always ends, even if the widget was switched off since.
    if (!pressed_) return;
    pressed_ = false;
    onPointerUp.Invoke();
}

}  // namespace engine
