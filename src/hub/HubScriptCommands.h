#pragma once
#include "engine/app/ScriptCommandTable.h"

// The hub's automation commands:
//   try-sign-in           the sign-in offer made after a login (ServerHooks.trySignIn); logs
//                         "try-sign-in: opened" or "try-sign-in: not opened" when it is decided
//   login-player          logs in with the stored wallet's phrase, registering a new wallet first when
//                         none is stored (the server check's login without its screens); logs
//                         "login-player: logged in" or "login-player: failed"
//   show-tips ID [btn]    the tip box with the tip of that id, with its function button after "btn"
void AddHubScriptCommands(engine::ScriptCommandTable& table);
