/*
 * Asks the current engine for its platform at each call and keeps nothing here.
 */
#include "server/ClientPlatform.h"

#include "engine/core/Engine.h"

engine::PlatformKind ClientPlatform::Kind() {
    const engine::Platform* platform = engine::Current<engine::Platform>();
    return platform ? platform->kind() : engine::PlatformKind::Other;
}
