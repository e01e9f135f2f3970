#pragma once

namespace engine {
class ComponentRegistry;
}

// Registers the frame's components with their content fields.
void RegisterFrameComponents(engine::ComponentRegistry& registry);
