#include "engine/tween/PopIn.h"

#include "engine/core/Object.h"
#include "engine/core/Transform.h"
#include "engine/tween/TweenPresets.h"

namespace engine {

void PopIn::CopyCodeStateFrom(const Component& original) {
    const auto* from = dynamic_cast<const PopIn*>(&original);
    if (!from) return;
    // A copy taken midway starts from the original's rest, not from the frame it was caught in.
    if (from->popping_) transform().SetLocalScale(from->restScale_);
    if (from->fading_ && from->faded_) {
        if (Graphic* graphic = gameObject().GetComponent<Graphic>()) graphic->color = from->restColor_;
    }
}

void PopIn::OnEnable() {
    if (pop) {
        restScale_ = transform().localScale();
        popping_ = true;
        PlayTween(*this, TweenPresets::PopIn(gameObject()), [this] { popping_ = false; });
    }
    Graphic* graphic = fade ? gameObject().GetComponent<Graphic>() : nullptr;
    if (graphic) {
        faded_ = graphic->handleAs<Graphic>();
        restColor_ = graphic->color;
        fading_ = true;
        PlayTween(*this, TweenPresets::FadeIn(*graphic), [this] { fading_ = false; });
    }
}

void PopIn::OnDisable() {
    // Its tweens stopped with it; what they left halfway goes back to rest.
    if (popping_) transform().SetLocalScale(restScale_);
    if (Graphic* graphic = faded_.get(); graphic && fading_) graphic->color = restColor_;
    popping_ = false;
    fading_ = false;
}

}  // namespace engine
