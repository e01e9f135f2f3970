/*
 * Computes each pose from the one saved in OnEnable, not from the previous frame, so rounding
 * errors do not pile up. While enabled, Apply overwrites local position, rotation and scale, even
 * where an amplitude is zero.
 */
#include "engine/scene3d/Oscillator.h"

#include <cmath>

#include <glm/gtc/constants.hpp>

#include "engine/core/Object.h"
#include "engine/core/Time.h"

namespace engine {

void Oscillator::OnEnable() {
    const Transform& t = transform();
    basePosition_ = t.localPosition();
    baseRotation_ = t.localRotation();
    baseScale_ = t.localScale();
    elapsed_ = 0.0;
    // Shows the starting pose without waiting for Update; a phase of 0.25 begins at full
    // amplitude.
    Apply(std::sin(glm::two_pi<float>() * phase));
}

void Oscillator::Update() {
    elapsed_ += Time::deltaTime();
    // The cycle count wraps so a long run keeps its float precision.
    const double cycles = std::fmod(elapsed_ * frequency + phase, 1.0);
    Apply(static_cast<float>(std::sin(glm::two_pi<double>() * cycles)));
}

void Oscillator::OnDisable() {
    Transform& t = transform();
    t.SetLocalPosition(basePosition_);
    t.SetLocalRotation(baseRotation_);
    t.SetLocalScale(baseScale_);
}

void Oscillator::Apply(float wave) {
    Transform& t = transform();
    t.SetLocalPosition(basePosition_ + positionAmplitude * wave);
    // Multiplying on the right turns the object about its own resting axes, not its parent's.
    t.SetLocalRotation(baseRotation_ * Transform::FromEulerDegrees(rotationAmplitude * wave));
    t.SetLocalScale(baseScale_ * (1.0f + scaleAmplitude * wave));
}

}  // namespace engine
