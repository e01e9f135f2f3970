#include "ads/RegisterAdComponents.h"

#include "ads/AdMediation.h"
#include "ads/BannerAD.h"
#include "ads/InterstitialAD.h"
#include "ads/MrecAD.h"
#include "ads/RewardedVideoAD.h"
#include "engine/content/ComponentRegistry.h"

void RegisterAdComponents(engine::ComponentRegistry& registry) {
    registry.Register<AdMediation>();
    registry.Register<RewardedVideoAD>();
    registry.Register<InterstitialAD>();
    registry.Register<BannerAD>();
    registry.Register<MrecAD>();
}
