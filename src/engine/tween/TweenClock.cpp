/*
 * Measures elapsed time against a duration, with a small tolerance.
 */
#include "engine/tween/TweenClock.h"

#include <algorithm>

namespace engine {

// For 0.2 s this is 1e-6, for 10 s 1e-5.
double TweenClock::Tolerance(double duration) { return 1e-6 * std::max(1.0, duration); }

double TweenClock::Fraction(double duration) const {
    if (Reached(duration)) return 1.0;
    return std::max(0.0, elapsed_ / duration);
}

double TweenClock::Left(double duration) const { return Reached(duration) ? 0.0 : duration - elapsed_; }

}  // namespace engine
