#pragma once
#include "engine/ui/Selectable.h"
#include "engine/ui/UiEvent.h"

namespace engine {

// Runs its click handlers when pressed and released on it while interactable. A press sinks it to
// kPressScale of its size.
class Button : public Selectable {
public:
    ENGINE_COMPONENT(Button)

    static constexpr float kPressScale = 0.94f;

    Button() { pressScale = kPressScale; }

    UiEvent<> onClick;

    void OnPointerClick(const PointerData& data) override;
    void CopyCodeStateFrom(const Component& original) override;
    // Runs the click handlers as a click would (nothing when not interactable).
    void Click();
    // True while its click handlers run. The copy of a button keeps the original's handlers, so a
    // handler that belongs to one button asks this to know whether it is its own button's click.
    [[nodiscard]] bool clicking() const { return clickDepth_ > 0; }

    static constexpr auto Fields() { return Selectable::Fields(); }

private:
    int clickDepth_ = 0;
};

}  // namespace engine
