#include "wallet/RegisterWalletComponents.h"

#include "engine/content/ComponentRegistry.h"

void RegisterWalletComponents(engine::ComponentRegistry& registry) { (void)registry; }
