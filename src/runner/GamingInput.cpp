/*
 * Turns pointer events on the surface into events on the bus. A touch is the pair inputX and
 * _pointDown, set together by a press or by SetFingerPos and ended by Lift. While it lasts,
 * FixedUpdate sends the offset even if the finger rests.
 */
#include "runner/GamingInput.h"

#include <algorithm>

#include "engine/core/Input.h"
#include "runner/GEvent.h"
#include "runner/GameEvent.h"

namespace {

const engine::Input* CurrentInput() {
    engine::Engine* engine = engine::Engine::Current();
    return engine ? engine->GetSystem<engine::Input>() : nullptr;
}

}  // namespace

float GamingInput::FingerOffset() const {
    const engine::Input* input = CurrentInput();
    if (!_pointDown || !input) return 0.0f;
    const float width = static_cast<float>(input->screenSize().x);
    if (width <= 0.0f) return 0.0f;
    // On a screen 1080 pixels wide, a finger 90 pixels right of its start gives 90 / 1080 * 3 =
    // 0.25; from 180 pixels on it stays at 0.5.
    const float offset = (input->pointerPosition().x - inputX) / width * kOffsetPerScreen;
    return std::clamp(offset, -kOffsetLimit, kOffsetLimit);
}

void GamingInput::SetFingerPos(float x) {
    inputX = x;
    _pointDown = true;
    // Sends a plain 0, since the pointer may no longer be exactly at x.
    GameEvent<GEvent>::Dispatch(GEvent::GamingInputDown, 0.0f);
}

void GamingInput::OnPointerDown(const engine::PointerData&) {
    const engine::Input* input = CurrentInput();
    inputX = input ? input->pointerPosition().x : 0.0f;
    _pointDown = true;
    GameEvent<GEvent>::Dispatch(GEvent::GamingInputDown, FingerOffset());
}

void GamingInput::OnPointerUp(const engine::PointerData&) { Lift(); }

void GamingInput::OnPointerExit(const engine::PointerData&) { Lift(); }

void GamingInput::Lift() {
    // A release and an exit can both come for one touch; only the first sends GamingInputUp.
    if (!_pointDown) return;
    _pointDown = false;
    GameEvent<GEvent>::Dispatch(GEvent::GamingInputUp);
}

void GamingInput::FixedUpdate() {
    if (_pointDown) GameEvent<GEvent>::Dispatch(GEvent::GamingInputMove, FingerOffset());
}
