#include "analytics/SocialSdkBootstrap.h"

#include "sdk/SocialSdk.h"

void SocialSdkBootstrap::OnCreate() {
    MonoSingleton<SocialSdkBootstrap>::OnCreate();
    if (IsDuplicate()) return;
    SocialSdk::Init();
}
