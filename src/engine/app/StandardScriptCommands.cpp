#include "engine/app/StandardScriptCommands.h"

namespace engine {

void AddStandardScriptCommands(ScriptCommandTable& table) {
    AddTimeScriptCommands(table);
    AddPointerScriptCommands(table);
    AddTreeScriptCommands(table);
    AddKeyboardScriptCommands(table);
    AddDeviceScriptCommands(table);
    AddPrefScriptCommands(table);
}

}  // namespace engine
