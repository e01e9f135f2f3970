#pragma once
#include "engine/core/Engine.h"
#include "sdk/AdMediationSdk.h"

// The root of the ad-mediation stand-in's views; it also runs the SDK's clock and event delivery.
class MediationOverlay : public engine::Component {
public:
    ENGINE_COMPONENT(MediationOverlay)

protected:
    void Update() override { AdMediationSdk::Step(engine::Time::deltaTime()); }
};
