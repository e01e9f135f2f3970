#pragma once
#include "engine/core/Platform.h"

// The platform kind as the online layer sees it.
class ClientPlatform {
public:
    // Other when there is no platform (bare tests).
    static engine::PlatformKind Kind();
};
