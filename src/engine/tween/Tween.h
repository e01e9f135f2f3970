#pragma once
#include "engine/core/AnimationCurve.h"
#include "engine/tween/TweenClock.h"
#include "engine/tween/TweenTrack.h"

namespace engine {

// How curve time follows game time.
class TweenTiming {
public:
    // Curve time runs from 0 to 1 over `seconds`; the tween ends when they are used up.
    static TweenTiming Duration(float seconds) { return TweenTiming(true, seconds); }
    // Curve time is elapsed / `seconds` per unit and the tween never ends by itself: after the curve's
    // last key its wrap mode decides (hold, repeat, back and forth). A scale of 0 keeps curve time at 0.
    static TweenTiming TimeScale(float seconds) { return TweenTiming(false, seconds); }

    [[nodiscard]] bool ends() const { return ends_; }
    float seconds() const { return seconds_; }

private:
    TweenTiming(bool ends, float seconds) : ends_(ends), seconds_(seconds) {}
    bool ends_;
    float seconds_;
};

// One track driven along a curve: each step maps curve time through the curve, limits the result to
// 0..1 (an overshooting curve never leaves the range between start and end) and writes the blend.
class Tween {
public:
    Tween(TweenTrack track, AnimationCurve curve, TweenTiming timing)
        : track_(std::move(track)), curve_(std::move(curve)), timing_(timing) {}

    // Back to curve time 0, the start value written. False when the target is gone.
    [[nodiscard]] bool Begin();
    // Adds `seconds` of game time and writes the value at the new curve time. False when the target is
    // gone. A setter's error passes through.
    [[nodiscard]] bool Advance(float seconds);
    // Writes the end value (as at the top of the range, whatever the curve says).
    [[nodiscard]] bool WriteEnd() const { return track_.Write(1.0f); }
    // A duration tween whose time is used up; never for a time-scale tween.
    [[nodiscard]] bool finished() const { return timing_.ends() && clock_.Reached(timing_.seconds()); }
    float curveTime() const;

    const TweenTrack& track() const { return track_; }

private:
    TweenTrack track_;
    AnimationCurve curve_;
    TweenTiming timing_;
    TweenClock clock_;
};

}  // namespace engine
