#include "engine/ui/Button.h"

namespace engine {

void Button::OnPointerClick(const PointerData&) { Click(); }

void Button::Click() {
    if (!IsInteractable()) return;
    onClick.Invoke();
}

}  // namespace engine
