#pragma once
#include <functional>
#include <memory>

#include "engine/tween/Tween.h"

namespace engine {

class Component;
struct TweenRun;

// A tween playing on an owner component (see PlayTween). Reads as not playing once the tween ended,
// was stopped, or its owner was disabled, deactivated or destroyed. An empty handle plays nothing.
class TweenHandle {
public:
    TweenHandle() = default;
    [[nodiscard]] bool playing() const;
    // Ends the tween where it is: nothing more is written and its completion never runs.
    void Stop();

private:
    friend TweenHandle PlayTween(Component& owner, Tween tween, std::function<void()> onComplete);
    explicit TweenHandle(std::shared_ptr<TweenRun> run) : run_(std::move(run)) {}
    std::shared_ptr<TweenRun> run_;
};

// Plays `tween` as a routine of `owner`: the start value is written at once, and from the next frame
// on, every frame's time is added (in the routine step, after the updates). It dies with its owner:
// when the owner is disabled, deactivated or destroyed it stops where it is. When its target is
// destroyed it ends silently. A duration tween writes its last value on the frame its time is used up
// and then calls `onComplete`. An error in a step is logged and the tween ends at its end value
// without completing. A tween started on an owner that is not active does not play (its start value
// is still written).
TweenHandle PlayTween(Component& owner, Tween tween, std::function<void()> onComplete = {});

}  // namespace engine
