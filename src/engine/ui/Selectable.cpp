#include "engine/ui/Selectable.h"

#include <algorithm>

#include "engine/core/Object.h"
#include "engine/core/Time.h"
#include "engine/core/Transform.h"

namespace engine {

namespace {

Color Multiply(const Color& a, const Color& b) { return Color{a.r * b.r, a.g * b.g, a.b * b.b, a.a * b.a}; }

// Quick at first, settling at the end.
float EaseOut(float t) { return t * (2.0f - t); }

}  // namespace

Graphic* Selectable::tintedGraphic() const {
    if (Graphic* chosen = targetGraphic.get()) return chosen;
    return gameObject().GetComponent<Graphic>();
}

void Selectable::CopyCodeStateFrom(const Component& original) {
    if (const auto* from = dynamic_cast<const Selectable*>(&original)) {
        onPointerDown = from->onPointerDown;
        onPointerUp = from->onPointerUp;
        // The copy's graphic and scale were copied as shown: keep knowing what lies under the tint.
        tinted_ = from->tinted_;
        baseColor_ = from->baseColor_;
        shownColor_ = from->shownColor_;
        pressAmount_ = from->pressAmount_;
        scaling_ = from->scaling_;
        restScale_ = from->restScale_;
        shownScale_ = from->shownScale_;
        shownFactor_ = from->shownFactor_;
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

void Selectable::LateUpdate() {
    const bool down = pressed_ && interactable;
    StepPressMotion(down);
    ShowTint(!interactable ? disabledTint : down ? pressedTint : Color::White());
}

void Selectable::OnDisable() {
    pressed_ = false;
    // Hidden widgets keep their authored look, so a copy or the next showing starts from it.
    ShowTint(Color::White());
    if (scaling_) {
        pressAmount_ = 0.0f;
        ShowPressFactor(1.0f);
    }
}

void Selectable::ShowTint(const Color& tint) {
    Graphic* graphic = tintedGraphic();
    if (graphic == nullptr) return;
    if (!tinted_) {
        if (tint == Color::White()) return;
        baseColor_ = graphic->color;
    } else if (graphic->color != shownColor_) {
        baseColor_ = graphic->color;  // written by code (or a fade) since: that is the colour now
    }
    if (tint == Color::White()) {
        graphic->color = baseColor_;
        tinted_ = false;
        return;
    }
    shownColor_ = Multiply(baseColor_, tint);
    graphic->color = shownColor_;
    tinted_ = true;
}

void Selectable::StepPressMotion(bool down) {
    const float target = down ? 1.0f : 0.0f;
    if (pressAmount_ == target || (pressScale == 1.0f && !scaling_)) return;
    const float step = Time::deltaTime() / (down ? kPressSeconds : kReleaseSeconds);
    pressAmount_ = down ? std::min(1.0f, pressAmount_ + step) : std::max(0.0f, pressAmount_ - step);
    ShowPressFactor(1.0f + (pressScale - 1.0f) * EaseOut(pressAmount_));
}

void Selectable::ShowPressFactor(float factor) {
    Transform& t = transform();
    if (!scaling_) {
        restScale_ = t.localScale();
        scaling_ = true;
    } else if (t.localScale() != shownScale_ && shownFactor_ != 0.0f) {
        restScale_ = t.localScale() / shownFactor_;  // scaled by code since: keep pressing that size
    }
    shownFactor_ = factor;
    shownScale_ = restScale_ * factor;
    t.SetLocalScale(shownScale_);
    if (factor == 1.0f) scaling_ = false;
}

}  // namespace engine
