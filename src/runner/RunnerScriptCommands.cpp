/*
 * Adds the create-game script command, which has Game create the level and answers with the name
 * of the game's object.
 */
#include "runner/RunnerScriptCommands.h"

#include "runner/Game.h"

void AddRunnerScriptCommands(engine::ScriptCommandTable& table) {
    table.Add(
        {"create-game", {engine::ScriptArg::Count("LEVEL")}, [](engine::Application&, const engine::ScriptArgs& args) {
             const auto level = static_cast<int>(engine::ParseScriptCount(args[0]).value_or(1));
             Game::CreateGame(level);
             // Looked up after the call, since the instance is what tells success from failure
             // here.
             const Game* game = Game::Instance();
             if (!game) return engine::ScriptResult::Fail("no level " + Game::LevelPath(level));
             return engine::ScriptResult::Ok(game->gameObject().name());
         }});
}
