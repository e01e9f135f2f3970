#pragma once
#include <glm/glm.hpp>

#include "engine/core/Color.h"
#include "engine/core/Component.h"
#include "engine/core/Handle.h"
#include "engine/json/Field.h"
#include "engine/scene3d/Light.h"
#include "engine/scene3d/Material.h"
#include "engine/scene3d/Scene3dCodecs.h"

namespace engine {

class RenderWorld;

// The look of the 3D world, placed once in a scene: linear fog, sun, ambient light and sky.
// The sun is the `sun` light when it is live, otherwise sunDirection / sunColor / sunIntensity.
// The sky is a vertical gradient from skyHorizonColor to skyTopColor; a skybox material, when set,
// paints it instead (its colour as the top, its texture when it has one).
class RenderSettings : public Component {
public:
    ENGINE_COMPONENT(RenderSettings)

    bool fog = false;
    Color fogColor{0.5f, 0.5f, 0.5f, 1.0f};
    float fogStartDistance = 0.0f;
    float fogEndDistance = 300.0f;
    Color ambientLight{0.4f, 0.4f, 0.45f, 1.0f};
    Handle<Light> sun;
    glm::vec3 sunDirection{0.3f, -1.0f, 0.5f};  // where the light travels
    Color sunColor = Color::White();
    float sunIntensity = 1.0f;
    MaterialRef skybox;
    Color skyTopColor{0.35f, 0.6f, 0.95f, 1.0f};
    Color skyHorizonColor{0.85f, 0.9f, 1.0f, 1.0f};

    static constexpr auto Fields() {
        using R = RenderSettings;
        return json::Fields(
            json::Field("fog", &R::fog), json::Field("fogColor", &R::fogColor),
            json::Field("fogStartDistance", &R::fogStartDistance), json::Field("fogEndDistance", &R::fogEndDistance),
            json::Field("ambientLight", &R::ambientLight), json::Field("sun", &R::sun).Optional(),
            json::Field("sunDirection", &R::sunDirection), json::Field("sunColor", &R::sunColor),
            json::Field("sunIntensity", &R::sunIntensity), json::Field("skybox", &R::skybox),
            json::Field("skyTopColor", &R::skyTopColor), json::Field("skyHorizonColor", &R::skyHorizonColor));
    }

protected:
    void OnEnable() override;
    void OnDisable() override;

private:
    friend class RenderWorld;
    RenderWorld* world_ = nullptr;
};

}  // namespace engine
