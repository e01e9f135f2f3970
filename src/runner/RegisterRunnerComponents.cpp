/*
 * Hands the runner's component types to the caller's registry, one Register call per type, and
 * keeps no state of its own.
 */
#include "runner/RegisterRunnerComponents.h"

#include "engine/content/ComponentRegistry.h"
#include "runner/BackGround.h"
#include "runner/End.h"
#include "runner/Game.h"
#include "runner/GamingInput.h"
#include "runner/GamingUI.h"
#include "runner/LoseUI.h"
#include "runner/MainUI.h"
#include "runner/Money.h"
#include "runner/MoneyTool.h"
#include "runner/Player.h"
#include "runner/RandomLevel.h"
#include "runner/Road.h"
#include "runner/Wall.h"
#include "runner/WinUI.h"

void RegisterRunnerComponents(engine::ComponentRegistry& registry) {
    // The type is the only thing passed, so what Register learns about a component has to come
    // from the class itself, such as the Fields() that Road and Wall declare.
    registry.Register<Game>();
    registry.Register<Player>();
    registry.Register<GamingInput>();
    registry.Register<Money>();
    registry.Register<MoneyTool>();
    registry.Register<Wall>();
    registry.Register<End>();
    registry.Register<RandomLevel>();
    registry.Register<Road>();
    registry.Register<BackGround>();
    registry.Register<MainUI>();
    registry.Register<GamingUI>();
    registry.Register<LoseUI>();
    registry.Register<WinUI>();
}
