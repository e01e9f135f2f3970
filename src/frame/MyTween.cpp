/*
 * Builds a track from the component's fields and plays it as an engine tween. Enabling starts it
 * if PlayOnEnable is set, and disabling stops it.
 */
#include "frame/MyTween.h"

#include "engine/tween/Tween.h"

void MyTween::OnEnable() {
    if (PlayOnEnable) Play();
}

std::optional<engine::TweenTrack> MyTween::Track() {
    engine::Object& self = gameObject();
    // The next line turns every value but Local into World, so this flag is what keeps an unknown
    // space from being played as World.
    const bool knownSpace = TweenSpoce == Spoce::Local || TweenSpoce == Spoce::World;
    const auto space = TweenSpoce == Spoce::Local ? engine::TweenSpace::Local : engine::TweenSpace::World;
    switch (TweenMode) {
        case Mode::Position:
            if (knownSpace) return engine::TweenTrack::Position(self, StartPos, EndPos, space);
            break;
        case Mode::Scale: return engine::TweenTrack::Scale(self, StartScale, EndScale);
        case Mode::EulerAngles:
            if (knownSpace) return engine::TweenTrack::Angles(self, StartAngle, EndAngle, space);
            break;
        case Mode::None: break;
    }
    return std::nullopt;
}

void MyTween::Play() {
    // Comes before the track check, so Play with Mode::None still ends a running tween.
    Stop();
    std::optional<engine::TweenTrack> track = Track();
    if (!track) return;
    _running =
        engine::PlayTween(*this, engine::Tween(std::move(*track), Curve, engine::TweenTiming::TimeScale(TimeScale)));
}

void MyTween::Stop() { _running.Stop(); }
