#pragma once

namespace engine {
class ComponentRegistry;
}

// Registers the runner's components with their content fields.
void RegisterRunnerComponents(engine::ComponentRegistry& registry);
