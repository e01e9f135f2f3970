/*
 * Leaves the registry unchanged; the cast only marks the parameter as used.
 */
#include "ads/RegisterAdComponents.h"

#include "engine/content/ComponentRegistry.h"

void RegisterAdComponents(engine::ComponentRegistry& registry) { (void)registry; }
