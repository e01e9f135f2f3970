/*
 * Joins the current engine's RenderWorld when enabled, if there is one, and on disable leaves the
 * world it joined.
 */
#include "engine/scene3d/RenderSettings.h"

#include "engine/core/Engine.h"
#include "engine/scene3d/RenderWorld.h"

namespace engine {

void RenderSettings::OnEnable() {
    if (RenderWorld* world = Current<RenderWorld>()) world->Add(*this);
}

void RenderSettings::OnDisable() {
    if (world_) world_->Remove(*this);
}

}  // namespace engine
