#include "server/GuideFlowConfig.h"

#include "server/ConfigResource.h"

const GuideFlowConfig* GuideFlowConfig::Instance() {
    static std::optional<GuideFlowConfig> held;
    if (!held) held = LoadConfigResource<GuideFlowConfig>(kResource);
    return held ? &*held : nullptr;
}
