#include "engine/ui/Button.h"

namespace engine {

void Button::CopyCodeStateFrom(const Component& original) {
    Selectable::CopyCodeStateFrom(original);
    if (const auto* from = dynamic_cast<const Button*>(&original)) onClick = from->onClick;
}

void Button::OnPointerClick(const PointerData&) { Click(); }

void Button::Click() {
    if (!IsInteractable()) return;
    // A handler may destroy this button at once: count down only while it is still there.
    const Handle<Component> self = handle();
    ++clickDepth_;
    onClick.Invoke();
    if (self) --clickDepth_;
}

}  // namespace engine
