#include "engine/tween/Ease.h"

namespace engine {

// Hermite keys with one flat end give the quadratic eases exactly: s^2 and 1 - (1 - s)^2.
AnimationCurve Ease::In() { return AnimationCurve({{0, 0, 0, 0}, {1, 1, 2, 2}}); }
AnimationCurve Ease::Out() { return AnimationCurve({{0, 0, 2, 2}, {1, 1, 0, 0}}); }
AnimationCurve Ease::UpAndBack() { return AnimationCurve({{0, 0, 4, 4}, {0.5f, 1, 0, 0}, {1, 0, -4, -4}}); }

}  // namespace engine
