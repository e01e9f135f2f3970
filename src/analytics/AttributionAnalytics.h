#pragma once
#include "frame/MonoSingleton.h"

// Starts the attribution SDK on its first frame with the app token of the "Project" settings and
// asks for tracking authorisation. Ad placements send revenue to the SDK directly.
class AttributionAnalytics : public MonoSingleton<AttributionAnalytics> {
public:
    ENGINE_COMPONENT(AttributionAnalytics)

protected:
    void Start() override;
};
