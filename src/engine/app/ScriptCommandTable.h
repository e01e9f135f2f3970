#pragma once
#include <map>
#include <string>
#include <string_view>

#include "engine/app/ScriptCommand.h"

namespace engine {

// The commands an automation script may use, by name. Each service adds its own commands
// (AddStandardScriptCommands for the engine's, later ones next to it).
class ScriptCommandTable {
public:
    // Replaces a command of the same name.
    void Add(ScriptCommand command);
    const ScriptCommand* Find(std::string_view name) const;

    // Empty when the words name a known command with fitting arguments, else the reason.
    std::string Check(const ScriptArgs& words) const;

private:
    std::map<std::string, ScriptCommand, std::less<>> commands_;
};

}  // namespace engine
