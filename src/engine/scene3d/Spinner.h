#pragma once
#include <glm/glm.hpp>

#include "engine/core/Component.h"
#include "engine/json/Field.h"

namespace engine {

// Turns its object about an axis of its own space at a steady rate while live: pickups that turn
// on the spot, wheels, signs.
class Spinner : public Component {
public:
    ENGINE_COMPONENT(Spinner)

    glm::vec3 axis{0.0f, 1.0f, 0.0f};
    float degreesPerSecond = 90.0f;

    static constexpr auto Fields() {
        return json::Fields(json::Field("axis", &Spinner::axis),
                            json::Field("degreesPerSecond", &Spinner::degreesPerSecond));
    }

protected:
    void Update() override;
};

}  // namespace engine
