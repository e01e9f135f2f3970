#pragma once
#include <cstdint>

#include <glm/gtc/quaternion.hpp>

#include "runner/IMoney.h"

// A money pickup on the road. Its collider sits two levels below it, inside the model, so the player
// finds the pickup through the collider's grandparent.
class Money : public IMoney {
public:
    ENGINE_COMPONENT(Money)

    static constexpr float kSmallEffectHeight = 1.6f;
    static constexpr float kLargeEffectHeight = 3.0f;
    static constexpr float kGoneAfterSeconds = 1.0f;

    static constexpr auto Fields() { return IMoney::Fields(); }

    // Collected: the model and label go, an effect plays and the pickup is destroyed a second later.
    void Vanish();
    // Also places the label over the model and sizes its font by the money.
    void OnMoneyChange(bool fromEditor, bool updateText) override;

protected:
    void Start() override;
    void Update() override;

private:
    glm::quat _facing{1.0f, 0.0f, 0.0f, 0.0f};  // the camera rotation the label was last turned to
    uint64_t _facedAt = 0;  // the label's change stamp then; 0 before the first turn
};
