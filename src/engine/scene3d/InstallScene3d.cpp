/*
 * Each system is looked up before it is added, so one that the engine already has is kept. The
 * physics and render systems are bound to the engine's scene.
 */
#include "engine/scene3d/InstallScene3d.h"

#include "engine/core/Engine.h"
#include "engine/scene3d/MaterialLibrary.h"
#include "engine/scene3d/PhysicsSystem.h"
#include "engine/scene3d/RenderWorld.h"

namespace engine {

void InstallScene3d(Engine& engine) {
    if (!engine.GetSystem<PhysicsSystem>()) engine.AddSystem<PhysicsSystem>(engine.scene());
    if (!engine.GetSystem<RenderWorld>()) engine.AddSystem<RenderWorld>(engine.scene());
    if (!engine.GetSystem<MaterialLibrary>()) engine.AddSystem<MaterialLibrary>();
}

}  // namespace engine
