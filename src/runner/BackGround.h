/*
 * Holds the look of a level's background as plain fields, with a table that ties each one to its
 * JSON key. Awake copies the values into the render settings once, so changing a field later does
 * not reach the scene.
 */
#pragma once
#include "engine/core/Color.h"
#include "engine/core/Engine.h"
#include "engine/json/Field.h"
#include "engine/scene3d/Light.h"
#include "engine/scene3d/Material.h"
#include "engine/scene3d/Scene3dCodecs.h"

// A level's background: when it comes into being it sets the scene's linear fog, sun and sky.
class BackGround : public engine::Component {
public:
    ENGINE_COMPONENT(BackGround)

    engine::MaterialRef SkyboxMaterial;
    engine::Handle<engine::Light> EnvironmentLight;
    engine::Color FogColor{0.78f, 0.86f, 0.95f, 1.0f};
    // Fog is absent up to the start distance and full from the end distance on: with the defaults,
    // an object at 75 is half fogged.
    float FogStartDistance = 30.0f;
    float FogEndDistance = 120.0f;

    static constexpr auto Fields() {
        using engine::json::Field;
        return engine::json::Fields(Field("SkyboxMaterial", &BackGround::SkyboxMaterial),
                                    Field("EnvironmentLight", &BackGround::EnvironmentLight),
                                    Field("FogColor", &BackGround::FogColor),
                                    Field("FogStartDistance", &BackGround::FogStartDistance),
                                    Field("FogEndDistance", &BackGround::FogEndDistance));
    }

protected:
    void Awake() override;
};
