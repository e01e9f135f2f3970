#pragma once
#include <glm/vec3.hpp>

#include "engine/core/Color.h"
#include "engine/core/Component.h"
#include "engine/core/Handle.h"
#include "engine/json/Field.h"
#include "engine/ui/Graphic.h"
#include "engine/ui/PointerHandler.h"
#include "engine/ui/UiEvent.h"

namespace engine {

// A widget that reacts to presses while interactable. Derived widgets override the pointer calls and
// call these first to keep the press handling.
//
// Press feedback, shown from the late update: while held down the target graphic (unset: the graphic
// on this object) shows pressedTint and the object eases to pressScale of its scale; while not
// interactable the graphic shows disabledTint. A tint multiplies the graphic's own colour, which
// stays the base: a colour written by code while tinted becomes the new base, and releasing or
// disabling the widget puts the base back. A derived widget that overrides LateUpdate or OnDisable
// calls these first.
class Selectable : public Component, public PointerHandler {
public:
    ENGINE_COMPONENT(Selectable)

    static constexpr float kPressSeconds = 0.05f;  // to pressScale
    static constexpr float kReleaseSeconds = 0.1f;  // back to rest

    bool interactable = true;
    Handle<Graphic> targetGraphic;
    Color pressedTint{0.8f, 0.8f, 0.8f, 1.0f};
    Color disabledTint{0.78f, 0.78f, 0.8f, 0.55f};
    float pressScale = 1.0f;
    UiEvent<> onPointerDown;
    UiEvent<> onPointerUp;

    // Held down by a pointer right now.
    [[nodiscard]] bool isPressed() const { return pressed_; }
    // Interactable, enabled and on an active object.
    [[nodiscard]] bool IsInteractable() const { return interactable && isActiveAndEnabled(); }
    // The graphic the tints go to: targetGraphic, else the one on this object; null when neither.
    Graphic* tintedGraphic() const;

    void OnPointerDown(const PointerData& data) override;
    void OnPointerUp(const PointerData& data) override;
    void CopyCodeStateFrom(const Component& original) override;

    static constexpr auto Fields() {
        return json::Fields(json::Field("interactable", &Selectable::interactable),
                            json::Field("targetGraphic", &Selectable::targetGraphic).Optional(),
                            json::Field("pressedTint", &Selectable::pressedTint),
                            json::Field("disabledTint", &Selectable::disabledTint),
                            json::Field("pressScale", &Selectable::pressScale));
    }

protected:
    void LateUpdate() override;
    void OnDisable() override;

private:
    void ShowTint(const Color& tint);
    void StepPressMotion(bool down);
    void ShowPressFactor(float factor);

    bool pressed_ = false;
    // Tint: the graphic's own colour and what was last written over it.
    bool tinted_ = false;
    Color baseColor_;
    Color shownColor_;
    // Press motion: 0 at rest, 1 fully pressed; the scale it started from and the last one written.
    float pressAmount_ = 0.0f;
    bool scaling_ = false;
    glm::vec3 restScale_{1.0f};
    glm::vec3 shownScale_{1.0f};
    float shownFactor_ = 1.0f;
};

}  // namespace engine
