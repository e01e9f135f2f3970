#pragma once

namespace engine {

class ComponentRegistry;

// Registers every UI component type with its serialized fields.
void RegisterUiComponents(ComponentRegistry& registry);

}  // namespace engine
