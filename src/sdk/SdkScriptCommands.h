#pragma once
#include "engine/app/ScriptCommandTable.h"

// expect-event / expect-no-event: some analytics event so far, in its one-line form, contains TEXT.
void AddSdkScriptCommands(engine::ScriptCommandTable& table);
