#pragma once

namespace engine {
class ComponentRegistry;
}

// Registers the hub folder's component types with the content loader.
void RegisterHubComponents(engine::ComponentRegistry& registry);
