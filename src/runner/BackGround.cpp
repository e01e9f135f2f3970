#include "runner/BackGround.h"

#include "engine/scene3d/RenderSettings.h"

void BackGround::Awake() {
    engine::RenderSettings* settings = engine::RenderSettings::Current();
    // A scene without settings of its own gets them with the background, and loses them with the level.
    if (!settings) settings = gameObject().AddComponent<engine::RenderSettings>();
    settings->fog = true;
    settings->fogColor = FogColor;
    settings->fogStartDistance = FogStartDistance;
    settings->fogEndDistance = FogEndDistance;
    settings->sun = EnvironmentLight;
    settings->skybox = SkyboxMaterial;
}
