#include "engine/ui/Selectable.h"

namespace engine {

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
