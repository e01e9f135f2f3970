/*
 * Plays a set of tween tracks together on one timer. DoAnimation builds a track for each option
 * and starts playback; Update advances the timer, writes one shared fraction to the tracks and, at
 * the end, repeats or stops.
 */
#include "frame/AnimationUtils.h"

namespace {

engine::TweenTrack Track(engine::Object& target, const AnimationUtils::AnimationOpt& opt) {
    using engine::TweenTrack;
    switch (opt.type) {
        case AnimationUtils::AnimationType::Scale: return TweenTrack::Scale(target, opt.startValue, opt.endValue);
        case AnimationUtils::AnimationType::Rotation:
            return TweenTrack::Angles(target, opt.startValue, opt.endValue, engine::TweenSpace::World);
        case AnimationUtils::AnimationType::Position: break;
    }
    // Also the fallback for a type value outside the enum.
    return TweenTrack::Position(target, opt.startValue, opt.endValue, engine::TweenSpace::World);
}

}  // namespace

void AnimationUtils::DoAnimation(engine::Object* transform, float time, const std::vector<AnimationOpt>* anims,
                                 bool loop) {
    // Bad arguments return before anything changes, so an animation already running plays on.
    // Update divides by the time, which is why zero is refused.
    if (!anims || anims->empty() || time <= 0.0f || !transform) {
        engine::Log::Info("输入参数错误");
        return;
    }
    _transform = transform->handle();
    _animTime = time;
    _animOpts = *anims;
    _tracks.clear();
    for (const AnimationOpt& opt : _animOpts) _tracks.push_back(Track(*transform, opt));
    _loop = loop;
    _isPlaying = true;
}

void AnimationUtils::Update() {
    if (!_isPlaying) return;
    if (!_transform) {
        _isPlaying = false;
        return;
    }
    _timer.Advance(engine::Time::deltaTime());
    _curPos = static_cast<float>(_timer.elapsed() / _animTime);
    const auto factor = static_cast<float>(_timer.Fraction(_animTime));
    // A track whose target is gone writes nothing; the others play on.
    for (const engine::TweenTrack& track : _tracks) (void)track.Write(factor);
    // Tested after the write, so the frame that reaches the end is still applied before playback
    // stops or repeats.
    if (_timer.Reached(_animTime)) {
        _timer.Rewind();
        _isPlaying = _loop;
    }
}
