#pragma once

namespace engine {
class ComponentRegistry;
}

// Registers the wallet folder's component types with the content loader.
void RegisterWalletComponents(engine::ComponentRegistry& registry);
