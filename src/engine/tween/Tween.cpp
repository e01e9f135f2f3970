/*
 * Steps a tween: the clock gives curve time, the curve a factor, the track writes it.
 */
#include "engine/tween/Tween.h"

namespace engine {

float Tween::curveTime() const {
    if (timing_.ends()) return static_cast<float>(clock_.Fraction(timing_.seconds()));
    if (timing_.seconds() == 0.0f) return 0.0f;
    return static_cast<float>(clock_.elapsed() / timing_.seconds());
}

bool Tween::Begin() {
    clock_.Rewind();
    // Factor 0 is the start value even if the curve begins elsewhere.
    return track_.Write(0.0f);
}

bool Tween::Advance(float seconds) {
    if (!track_.targetAlive()) return false;
    clock_.Advance(seconds);
    return track_.Write(curve_.Evaluate(curveTime()));
}

}  // namespace engine
