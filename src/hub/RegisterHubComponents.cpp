/*
 * Makes the hub's component classes known to the registry, one call for each class.
 */
#include "hub/RegisterHubComponents.h"

#include "engine/content/ComponentRegistry.h"
#include "hub/NFT_BuyStamina.h"
#include "hub/NFT_BuyTips.h"
#include "hub/NFT_Community.h"
#include "hub/NFT_ForceStop.h"
#include "hub/NFT_ForceUpdate.h"
#include "hub/NFT_Gift.h"
#include "hub/NFT_GuideFlow.h"
#include "hub/NFT_HipposCard.h"
#include "hub/NFT_HipposDetails.h"
#include "hub/NFT_HipposImage.h"
#include "hub/NFT_HipposItem.h"
#include "hub/NFT_HipposList.h"
#include "hub/NFT_HipposPreviewItem.h"
#include "hub/NFT_Main.h"
#include "hub/NFT_OpenScreen.h"
#include "hub/NFT_QuestionMarkTips.h"
#include "hub/NFT_Renew.h"
#include "hub/NFT_Result.h"
#include "hub/NFT_SignIn.h"

// A new hub component needs both its include above and a line here before the registry knows it.
// PotionPanel has no line: its ProductName() is pure virtual, so no object of that class itself
// can be created, and only concrete classes can be registered this way.
void RegisterHubComponents(engine::ComponentRegistry& registry) {
    registry.Register<NFT_Main>();
    registry.Register<NFT_OpenScreen>();
    registry.Register<NFT_Result>();
    registry.Register<NFT_SignIn>();
    registry.Register<NFT_Gift>();
    registry.Register<NFT_HipposImage>();
    registry.Register<NFT_HipposCard>();
    registry.Register<NFT_HipposItem>();
    registry.Register<NFT_HipposList>();
    registry.Register<NFT_HipposDetails>();
    registry.Register<NFT_BuyStamina>();
    registry.Register<NFT_Renew>();
    registry.Register<NFT_HipposPreviewItem>();
    registry.Register<NFT_GuideFlow>();
    registry.Register<NFT_QuestionMarkTips>();
    registry.Register<NFT_Community>();
    registry.Register<NFT_BuyTips>();
    registry.Register<NFT_ForceStop>();
    registry.Register<NFT_ForceUpdate>();
}
