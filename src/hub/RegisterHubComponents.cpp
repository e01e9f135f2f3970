#include "hub/RegisterHubComponents.h"

#include "engine/content/ComponentRegistry.h"
#include "hub/NFT_Main.h"
#include "hub/NFT_OpenScreen.h"
#include "hub/NFT_Result.h"

void RegisterHubComponents(engine::ComponentRegistry& registry) {
    registry.Register<NFT_Main>();
    registry.Register<NFT_OpenScreen>();
    registry.Register<NFT_Result>();
}
