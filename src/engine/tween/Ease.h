#pragma once
#include "engine/core/AnimationCurve.h"

namespace engine {

// Easing curves over curve time 0..1, for the toolkit's short motions.
struct Ease {
    static AnimationCurve Linear() { return AnimationCurve::Linear(); }
    // Starts slowly and arrives at full speed (things that leave: fade-outs).
    static AnimationCurve In();
    // Starts at full speed and settles (things that arrive: pops, fade-ins, flights).
    static AnimationCurve Out();
    // Slow at both ends.
    static AnimationCurve InOut() { return AnimationCurve::EaseInOut(); }
    // 0 -> 1 at the middle -> 0, eased: a pulse that ends where it started.
    static AnimationCurve UpAndBack();
};

}  // namespace engine
