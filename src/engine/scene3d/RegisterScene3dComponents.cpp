/*
 * Fills the given registry with one Register call per type, naming each type only as a template
 * argument, so no component is created here. A new 3D component type needs its include and its own
 * line in this function to be registered along with the rest.
 */
#include "engine/scene3d/RegisterScene3dComponents.h"

#include "engine/content/ComponentRegistry.h"
#include "engine/scene3d/Animator.h"
#include "engine/scene3d/BoxCollider.h"
#include "engine/scene3d/Camera.h"
#include "engine/scene3d/Light.h"
#include "engine/scene3d/MeshRenderer.h"
#include "engine/scene3d/Oscillator.h"
#include "engine/scene3d/ParticleBurst.h"
#include "engine/scene3d/RenderSettings.h"
#include "engine/scene3d/Rigidbody.h"
#include "engine/scene3d/Scene3dCodecs.h"
#include "engine/scene3d/Spinner.h"

namespace engine {

void RegisterScene3dComponents(ComponentRegistry& registry) {
    registry.Register<BoxCollider>();
    registry.Register<Rigidbody>();
    registry.Register<Animator>();
    registry.Register<MeshRenderer>();
    registry.Register<Camera>();
    registry.Register<Light>();
    registry.Register<RenderSettings>();
    registry.Register<ParticleBurst>();
    registry.Register<Spinner>();
    registry.Register<Oscillator>();
}

}  // namespace engine
