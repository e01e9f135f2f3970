#pragma once
#include "engine/app/ScriptCommandTable.h"

namespace engine {

// The engine's automation commands: time, pointer, UI tree, log, device and screenshot. Services
// that come later add their commands with a function of their own next to these.
void AddStandardScriptCommands(ScriptCommandTable& table);

void AddTimeScriptCommands(ScriptCommandTable& table);  // wait, frames, wait-for, wait-gone
void AddPointerScriptCommands(ScriptCommandTable& table);  // click, tap, press, move, release, wheel
void AddTreeScriptCommands(ScriptCommandTable& table);  // expect-*, dump, dump-json
void AddKeyboardScriptCommands(ScriptCommandTable& table);  // type, key, text, back
void AddDeviceScriptCommands(ScriptCommandTable& table);  // expect-log, expect-request, net, clock, screenshot
void AddPrefScriptCommands(ScriptCommandTable& table);  // expect-pref, set-pref

}  // namespace engine
