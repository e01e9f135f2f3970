/*
 * Builds ready-made tweens from what the target shows at the moment of the call. A preset made
 * while another motion is still running therefore takes the halfway value as its rest.
 */
#include "engine/tween/TweenPresets.h"

#include "engine/core/Object.h"
#include "engine/core/Transform.h"
#include "engine/tween/Ease.h"
#include "engine/ui/Graphic.h"

namespace engine {

Tween TweenPresets::PopIn(Object& target) {
    const glm::vec3 rest = target.transform().localScale();
    return Tween(TweenTrack::Scale(target, rest * kPopFrom, rest), Ease::Out(), TweenTiming::Duration(kPopSeconds));
}

Tween TweenPresets::Pulse(Object& target) {
    const glm::vec3 rest = target.transform().localScale();
    // The curve peaks halfway: a scale of 2 reaches 2.3 at 0.125 s and is 2 again at 0.25 s.
    return Tween(TweenTrack::Scale(target, rest, rest * kPulseTo), Ease::UpAndBack(),
                 TweenTiming::Duration(kPulseSeconds));
}

Tween TweenPresets::FadeIn(Graphic& target) {
    Color clear = target.color;
    // Red, green and blue stay, so the blend changes alpha alone.
    clear.a = 0.0f;
    return Tween(TweenTrack::GraphicColor(target, clear, target.color), Ease::Out(),
                 TweenTiming::Duration(kFadeInSeconds));
}

Tween TweenPresets::FadeOut(Graphic& target) {
    Color clear = target.color;
    clear.a = 0.0f;
    return Tween(TweenTrack::GraphicColor(target, target.color, clear), Ease::In(),
                 TweenTiming::Duration(kFadeOutSeconds));
}

}  // namespace engine
