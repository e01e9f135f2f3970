#pragma once
#include "engine/core/Engine.h"
#include "engine/json/Field.h"
#include "engine/ui/PointerHandler.h"

// The in-game screen's full-screen touch surface. It sends the finger's sideways offset from where the
// touch began over the event bus: GamingInputDown at the press, GamingInputMove at every fixed step
// while the finger is down, GamingInputUp at the release or when the pointer leaves it.
class GamingInput : public engine::Component, public engine::PointerHandler {
public:
    ENGINE_COMPONENT(GamingInput)

    static constexpr float kOffsetPerScreen = 3.0f;  // a sixth of the screen width reaches the limit
    static constexpr float kOffsetLimit = 0.5f;

    float inputX = 0.0f;  // screen pixels where the current touch began

    static constexpr auto Fields() { return engine::json::Fields(); }

    // Starts a touch at screen x without a press on the surface (the finger that started the run).
    void SetFingerPos(float x);
    // 0 with no finger down, else the offset limited to -0.5..0.5.
    float FingerOffset() const;
    bool pointDown() const { return _pointDown; }

    void OnPointerDown(const engine::PointerData& data) override;
    void OnPointerUp(const engine::PointerData& data) override;
    void OnPointerExit(const engine::PointerData& data) override;

protected:
    void FixedUpdate() override;

private:
    void Lift();

    bool _pointDown = false;
};
