/*
 * Plays one scale bounce at a time: SetTrigger() picks it, Update() advances it, and Finish()
 * restores the base scale.
 */
#include "engine/scene3d/Animator.h"

#include <cmath>

#include <glm/gtc/constants.hpp>

#include "engine/core/Log.h"
#include "engine/core/Object.h"
#include "engine/core/Time.h"

namespace engine {

void Animator::SetTrigger(std::string_view name) {
    if (!isActiveAndEnabled()) return;
    for (size_t i = 0; i < triggers.size(); ++i) {
        if (triggers[i].name != name) continue;
        // Taken only when idle; mid-bounce the current scale is already enlarged, and restarts
        // would make the object grow.
        if (playing_ < 0) baseScale_ = transform().localScale();
        playing_ = static_cast<int>(i);
        elapsed_ = 0.0f;
        return;
    }
    Log::Debug("Animator on " + gameObject().path() + ": no trigger named \"" + std::string(name) + "\"");
}

void Animator::Update() {
    if (playing_ < 0) return;
    // The public list may have shrunk during a bounce.
    if (static_cast<size_t>(playing_) >= triggers.size()) {
        Finish();
        return;
    }
    const ScaleBounce& bounce = triggers[static_cast<size_t>(playing_)];
    elapsed_ += Time::deltaTime();
    // The negated test also catches a NaN duration.
    if (!(bounce.duration > 0.0f) || elapsed_ >= bounce.duration) {
        Finish();
        return;
    }
    // With peakScale 1.2 and duration 0.2, elapsed 0.1 gives sin(pi/2) = 1, a lift of 0.2.
    const float lift = (bounce.peakScale - 1.0f) * std::sin(glm::pi<float>() * elapsed_ / bounce.duration);
    transform().SetLocalScale(baseScale_ * (1.0f + lift));
}

void Animator::OnDisable() {
    if (playing_ >= 0) Finish();
}

void Animator::Finish() {
    transform().SetLocalScale(baseScale_);
    playing_ = -1;
    elapsed_ = 0.0f;
}

}  // namespace engine
