/*
 * Brings up the mediation SDK, then passes its ready signal on to whichever ad singletons exist at
 * that moment.
 */
#include "ads/AdMediation.h"

#include "ads/BannerAD.h"
#include "ads/MrecAD.h"
#include "ads/RewardedVideoAD.h"
#include "engine/core/Guarded.h"
#include "frame/Project.h"
#include "sdk/AdMediationSdk.h"

void AdMediation::Start() {
    // Subscribed before InitializeSdk, so a ready signal raised during that call is not missed.
    AdMediationSdk::Sdk().initialized.Add(engine::Guarded(this, &AdMediation::OnSdkInitialized));
    AdMediationSdk::SetSdkKey(Project::Instance().AdMediationSettings.MediationSdkKey);
    AdMediationSdk::InitializeSdk();
}

void AdMediation::OnSdkInitialized() {
    engine::Log::Info("AdMediation: the ad SDK is ready; initialising the ads");
    // An ad whose Instance() is null here is skipped, and this handler does not retry it.
    if (BannerAD* banner = BannerAD::Instance()) banner->Init();
    if (RewardedVideoAD* rewarded = RewardedVideoAD::Instance()) rewarded->Init();
    if (MrecAD* mrec = MrecAD::Instance()) mrec->Init();
}
