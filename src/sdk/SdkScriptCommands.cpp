#include "sdk/SdkScriptCommands.h"

#include "sdk/EventJournal.h"

namespace {

engine::ScriptResult ExpectEvent(const engine::ScriptArgs& args, bool wanted) {
    if (EventJournal::Shared().Contains(args[0]) == wanted) return engine::ScriptResult::Ok();
    return engine::ScriptResult::Fail(wanted ? "no analytics event contains it" : "an analytics event contains it");
}

}  // namespace

void AddSdkScriptCommands(engine::ScriptCommandTable& table) {
    table.Add({"expect-event",
               {engine::ScriptArg::Text("TEXT")},
               [](engine::Application&, const engine::ScriptArgs& args) { return ExpectEvent(args, true); }});
    table.Add({"expect-no-event",
               {engine::ScriptArg::Text("TEXT")},
               [](engine::Application&, const engine::ScriptArgs& args) { return ExpectEvent(args, false); }});
}
