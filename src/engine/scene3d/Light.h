#pragma once
#include "engine/core/Color.h"
#include "engine/core/Component.h"
#include "engine/json/Field.h"

namespace engine {

// A directional light shining along its object's forward (+z). RenderSettings names one as the sun.
class Light : public Component {
public:
    ENGINE_COMPONENT(Light)

    Color color = Color::White();
    float intensity = 1.0f;

    static constexpr auto Fields() {
        return json::Fields(json::Field("color", &Light::color), json::Field("intensity", &Light::intensity));
    }
};

}  // namespace engine
