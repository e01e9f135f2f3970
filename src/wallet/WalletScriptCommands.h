#pragma once
#include "engine/app/ScriptCommandTable.h"

// open-panel TYPE: find or load the panel "UI/TYPE" under the screen root and show it, as a screen
// that opens another by its type name does. An onboarding panel opened so gets a completion that logs
// how onboarding ended ("onboarding ended: logged in" / "onboarding ended: not logged in"), standing
// in for the startup that otherwise opens the chain.
void AddWalletScriptCommands(engine::ScriptCommandTable& table);
