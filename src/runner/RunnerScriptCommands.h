#pragma once
#include "engine/app/ScriptCommandTable.h"

// create-game LEVEL: Game.CreateGame(LEVEL), as the startup does with the saved level.
void AddRunnerScriptCommands(engine::ScriptCommandTable& table);
