#pragma once

namespace engine {

class ComponentRegistry;

// Registers the motion components content can put on objects (PopIn).
void RegisterTweenComponents(ComponentRegistry& registry);

}  // namespace engine
