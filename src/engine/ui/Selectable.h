#pragma once
#include "engine/core/Component.h"
#include "engine/json/Field.h"
#include "engine/ui/PointerHandler.h"
#include "engine/ui/UiEvent.h"

namespace engine {

// A widget that reacts to presses while interactable. Derived widgets override the pointer calls and
// call these first to keep the press handling.
class Selectable : public Component, public PointerHandler {
public:
    ENGINE_COMPONENT(Selectable)

    bool interactable = true;
    UiEvent<> onPointerDown;
    UiEvent<> onPointerUp;

    // Held down by a pointer right now.
    bool isPressed() const { return pressed_; }
    // Interactable, enabled and on an active object.
    bool IsInteractable() const { return interactable && isActiveAndEnabled(); }

    void OnPointerDown(const PointerData& data) override;
    void OnPointerUp(const PointerData& data) override;
    void CopyCodeStateFrom(const Component& original) override;

    static constexpr auto Fields() { return json::Fields(json::Field("interactable", &Selectable::interactable)); }

protected:
    void OnDisable() override { pressed_ = false; }

private:
    bool pressed_ = false;
};

}  // namespace engine
