/*
 * Hands out a record owned by the engine's cache; callers only borrow it.
 */
#include "server/GuideFlowConfig.h"

#include "server/ConfigResource.h"

const GuideFlowConfig* GuideFlowConfig::Instance() { return CachedConfigResource<GuideFlowConfig>(kResource); }
