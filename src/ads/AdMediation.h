#pragma once
#include "frame/MonoSingleton.h"

// Starts the ad-mediation SDK on its first frame with the key of the "Project" settings and, once the
// SDK says it is ready, initialises the banner, the rewarded video and the medium rectangle.
class AdMediation : public MonoSingleton<AdMediation> {
public:
    ENGINE_COMPONENT(AdMediation)

protected:
    void Start() override;

private:
    void OnSdkInitialized();
};
