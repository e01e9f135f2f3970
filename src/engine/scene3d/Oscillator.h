#pragma once
#include <glm/glm.hpp>
#include <glm/gtc/quaternion.hpp>

#include "engine/core/Component.h"
#include "engine/json/Field.h"

namespace engine {

// Swings its object around the local pose it had when it became live: position moved by up to
// positionAmplitude, rotation turned by up to rotationAmplitude (Euler degrees) and scale grown by
// up to scaleAmplitude (a share), all on one sine wave of `frequency` cycles per second starting at
// `phase` (a share of a cycle). A waddling leg, a bobbing body, a breathing glow. Disabling puts the
// pose back.
class Oscillator : public Component {
public:
    ENGINE_COMPONENT(Oscillator)

    glm::vec3 positionAmplitude{0.0f};
    glm::vec3 rotationAmplitude{0.0f};
    float scaleAmplitude = 0.0f;
    float frequency = 1.0f;
    float phase = 0.0f;

    static constexpr auto Fields() {
        using O = Oscillator;
        return json::Fields(json::Field("positionAmplitude", &O::positionAmplitude),
                            json::Field("rotationAmplitude", &O::rotationAmplitude),
                            json::Field("scaleAmplitude", &O::scaleAmplitude), json::Field("frequency", &O::frequency),
                            json::Field("phase", &O::phase));
    }

protected:
    void OnEnable() override;
    void Update() override;
    void OnDisable() override;

private:
    void Apply(float wave);

    glm::vec3 basePosition_{0.0f};
    glm::quat baseRotation_{1.0f, 0.0f, 0.0f, 0.0f};
    glm::vec3 baseScale_{1.0f};
    double elapsed_ = 0.0;
};

}  // namespace engine
