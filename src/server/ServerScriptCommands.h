#pragma once
#include "engine/app/ScriptCommandTable.h"

// register-wallet: registers a new wallet through the client's own wallet:register, as onboarding's
// create button does, and waits (at most 30 s of game time) for the reply, which becomes the stored
// wallet record; a later run is then a returning player. Its note is the new wallet's address.
void AddServerScriptCommands(engine::ScriptCommandTable& table);
