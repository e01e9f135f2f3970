#include "engine/scene3d/RenderSettings.h"

#include "engine/scene3d/RenderWorld.h"

namespace engine {

RenderSettings* RenderSettings::Current() {
    RenderWorld* world = RenderWorld::Find();
    return world ? world->settings() : nullptr;
}

void RenderSettings::OnEnable() {
    if (RenderWorld* world = RenderWorld::Find()) world->Add(*this);
}

void RenderSettings::OnDisable() {
    if (world_) world_->Remove(*this);
}

}  // namespace engine
