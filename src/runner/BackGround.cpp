#include "runner/BackGround.h"

#include "engine/core/Engine.h"
#include "engine/scene3d/RenderSettings.h"
#include "engine/scene3d/RenderWorld.h"

void BackGround::Awake() {
    engine::RenderWorld* world = engine::Current<engine::RenderWorld>();
    engine::RenderSettings* settings = world ? world->settings() : nullptr;
    // A scene without settings of its own gets them with the background, and loses them with the level.
    if (!settings) settings = gameObject().AddComponent<engine::RenderSettings>();
    settings->fog = true;
    settings->fogColor = FogColor;
    settings->fogStartDistance = FogStartDistance;
    settings->fogEndDistance = FogEndDistance;
    settings->sun = EnvironmentLight;
    settings->skybox = SkyboxMaterial;
}
