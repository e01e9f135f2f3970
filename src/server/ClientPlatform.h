#pragma once
#include "engine/core/Platform.h"

// The backend's platform services as the online layer sees them; none in bare tests.
class ClientPlatform {
public:
    static engine::Platform* Current();
    // Other when there is no platform.
    static engine::PlatformKind Kind();
};
