#include "engine/ui/Button.h"

namespace engine {

void Button::CopyCodeStateFrom(const Component& original) {
    Selectable::CopyCodeStateFrom(original);
    if (const auto* from = dynamic_cast<const Button*>(&original)) onClick = from->onClick;
}

void Button::OnPointerClick(const PointerData&) { Click(); }

void Button::Click() {
    if (!IsInteractable()) return;
    onClick.Invoke();
}

}  // namespace engine
