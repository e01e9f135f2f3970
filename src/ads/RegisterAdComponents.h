#pragma once

namespace engine {
class ComponentRegistry;
}

// Registers the ads folder's component types with the content loader.
void RegisterAdComponents(engine::ComponentRegistry& registry);
