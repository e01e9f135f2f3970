#pragma once
#include "frame/MonoSingleton.h"

// Initialises the social SDK when created; nothing else uses it.
class SocialSdkBootstrap : public MonoSingleton<SocialSdkBootstrap> {
public:
    ENGINE_COMPONENT(SocialSdkBootstrap)

protected:
    void OnSingletonCreated() override;
};
