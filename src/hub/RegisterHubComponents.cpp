#include "hub/RegisterHubComponents.h"

#include "engine/content/ComponentRegistry.h"

void RegisterHubComponents(engine::ComponentRegistry& registry) { (void)registry; }
