/*
 * Adds PopIn to the registry it is given, and keeps no state.
 */
#include "engine/tween/RegisterTweenComponents.h"

#include "engine/content/ComponentRegistry.h"
#include "engine/tween/PopIn.h"

namespace engine {

void RegisterTweenComponents(ComponentRegistry& registry) { registry.Register<PopIn>(); }

}  // namespace engine
