/*
 * Keeps script commands by name and checks a split line against them before it runs.
 */
#include "engine/app/ScriptCommandTable.h"

namespace engine {

void ScriptCommandTable::Add(ScriptCommand command) {
    // The key is a separate copy, so the stored command keeps its own name, which Usage() prints.
    std::string name = command.name;
    commands_.insert_or_assign(std::move(name), std::move(command));
}

const ScriptCommand* ScriptCommandTable::Find(std::string_view name) const {
    auto it = commands_.find(name);
    return it == commands_.end() ? nullptr : &it->second;
}

std::string ScriptCommandTable::Check(const ScriptArgs& words) const {
    if (words.empty()) return "empty command";
    const ScriptCommand* command = Find(words.front());
    if (command == nullptr) return "unknown command " + words.front();
    return command->CheckArgs(ScriptArgs(words.begin() + 1, words.end()));
}

}  // namespace engine
