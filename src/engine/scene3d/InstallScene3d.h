#pragma once

namespace engine {

class Engine;

// Adds the PhysicsSystem, the RenderWorld and the MaterialLibrary to an engine unless it has them. Call it while the
// engine is set up (not from inside a frame system's turn); objects made before are picked up.
void InstallScene3d(Engine& engine);

}  // namespace engine
