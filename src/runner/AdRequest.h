#pragma once
#include <functional>

#include "engine/core/Engine.h"
#include "frame/MonoTimer.h"

// The ad request of the start and win screens: the loading panel goes up, the rewarded video or the
// non-rewarded break is asked for, and a 15-second guard waits for its outcome. The outcome (the
// guard destroyed, the loading panel hidden, then `result`) or the guard's time-out (the ad manager
// forgets the pending outcome, the loading panel is hidden, then `timedOut`) comes, never both.
struct AdRequest {
    static constexpr float kGuardSeconds = 15.0f;

    // `guard` holds the request's guard timer: one left from an earlier request is destroyed first.
    // The guard lives on `guardOwner`, or on an object of its own when that is none, so it outlives
    // a screen that closes meanwhile; `result` and `timedOut` must then check that their screen lives.
    static void Start(bool isReward, engine::Object* guardOwner, engine::Handle<MonoTimer>& guard,
                      std::function<void(bool)> result, std::function<void()> timedOut);
};
