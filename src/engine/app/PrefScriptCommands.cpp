/*
 * Lets a script set stored values and compare them as exact strings. Both commands fail when the
 * engine has no Storage system.
 */
#include "engine/app/Application.h"
#include "engine/app/StandardScriptCommands.h"
#include "engine/services/Storage.h"

namespace engine {
namespace {

ScriptResult ExpectPref(Application& app, const ScriptArgs& args) {
    Storage* storage = app.engine().GetSystem<Storage>();
    if (storage == nullptr) return ScriptResult::Fail("this run has no local storage");
    const std::optional<std::string> stored = storage->store().GetFlushed(args[0]);
    // A missing key and a different value get separate reasons, so a key that holds an empty
    // string is not reported as missing.
    if (!stored) return ScriptResult::Fail("nothing is stored under " + args[0]);
    if (*stored != args[1]) return ScriptResult::Fail("stored value is " + *stored);
    return ScriptResult::Ok();
}

ScriptResult SetPref(Application& app, const ScriptArgs& args) {
    Storage* storage = app.engine().GetSystem<Storage>();
    if (storage == nullptr) return ScriptResult::Fail("this run has no local storage");
    storage->store().Set(args[0], args[1]);
    // Flushed before answering, because expect-pref reads through GetFlushed. When the flush
    // fails, the line fails although Set has already run.
    if (!storage->store().Flush()) return ScriptResult::Fail("the store could not be flushed");
    return ScriptResult::Ok();
}

}  // namespace

void AddPrefScriptCommands(ScriptCommandTable& table) {
    table.Add({"expect-pref", {ScriptArg::Text("KEY"), ScriptArg::Text("\"VALUE\"")}, ExpectPref});
    table.Add({"set-pref", {ScriptArg::Text("KEY"), ScriptArg::Text("\"VALUE\"")}, SetPref});
}

}  // namespace engine
