#pragma once
#include "engine/ui/Selectable.h"
#include "engine/ui/UiEvent.h"

namespace engine {

// Runs its click handlers when pressed and released on it while interactable.
class Button : public Selectable {
public:
    ENGINE_COMPONENT(Button)

    UiEvent<> onClick;

    void OnPointerClick(const PointerData& data) override;
    void CopyCodeStateFrom(const Component& original) override;
    // Runs the click handlers as a click would (nothing when not interactable).
    void Click();

    static constexpr auto Fields() { return Selectable::Fields(); }
};

}  // namespace engine
