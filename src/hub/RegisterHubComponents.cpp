#include "hub/RegisterHubComponents.h"

#include "engine/content/ComponentRegistry.h"
#include "hub/NFT_OpenScreen.h"

void RegisterHubComponents(engine::ComponentRegistry& registry) { registry.Register<NFT_OpenScreen>(); }
