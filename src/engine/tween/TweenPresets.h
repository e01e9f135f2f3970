#pragma once
#include "engine/tween/Tween.h"

namespace engine {

class Graphic;
class Object;

// The toolkit's short motions: 0.15-0.3 s and eased, never long enough to hold up input. Each makes a
// Tween from the target's present values; play it with PlayTween on the panel that owns it.
struct TweenPresets {
    static constexpr float kPopSeconds = 0.2f;
    static constexpr float kPulseSeconds = 0.25f;
    static constexpr float kFadeInSeconds = 0.2f;
    static constexpr float kFadeOutSeconds = 0.15f;
    static constexpr float kPopFrom = 0.8f;  // of the present scale
    static constexpr float kPulseTo = 1.15f;  // of the present scale

    // Grows to the present local scale from kPopFrom of it, settling (a panel or a reward appearing).
    static Tween PopIn(Object& target);
    // Swells to kPulseTo of the present scale and back (a counter or a button drawing the eye).
    static Tween Pulse(Object& target);
    // From transparent to the present colour.
    static Tween FadeIn(Graphic& target);
    // From the present colour to transparent.
    static Tween FadeOut(Graphic& target);
};

}  // namespace engine
