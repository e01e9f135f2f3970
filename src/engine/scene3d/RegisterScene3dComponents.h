#pragma once

namespace engine {

class ComponentRegistry;

// Registers every 3D component type (colliders, bodies, animator, renderers, particle bursts,
// spinners and oscillators, camera, light and render settings) with its serialized fields.
void RegisterScene3dComponents(ComponentRegistry& registry);

}  // namespace engine
