/*
 * Runs the social SDK's Init from the singleton's creation hook.
 */
#include "analytics/SocialSdkBootstrap.h"

#include "sdk/SocialSdk.h"

void SocialSdkBootstrap::OnSingletonCreated() { SocialSdk::Init(); }
