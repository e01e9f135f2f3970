#pragma once
#include "engine/app/ScriptCommandTable.h"

// expect-event / expect-no-event: some analytics event so far, in its one-line form, contains TEXT.
// ad ready|none: whether rewarded ads are there to be had; ad-next reward|close|fail|silent: how the
// next rewarded ad shown plays out.
void AddSdkScriptCommands(engine::ScriptCommandTable& table);
