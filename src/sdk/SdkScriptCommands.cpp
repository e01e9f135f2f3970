/*
 * Registers script commands that check the event journal and steer the rewarded ads of
 * AdMediationSdk. Each command declares one argument, which its handler reads as args[0]. The ad
 * commands only set up what later loads and shows will do, so a script runs them before the step
 * they should affect.
 */
#include "sdk/SdkScriptCommands.h"

#include "sdk/AdMediationSdk.h"
#include "sdk/EventJournal.h"

namespace {

engine::ScriptResult ExpectEvent(const engine::ScriptArgs& args, bool wanted) {
    // Checks the journal once, as it stands now, without waiting for a later event. Comparing with
    // `wanted` serves both commands: no match with `wanted` false is equal, hence Ok.
    if (EventJournal::Shared().Contains(args[0]) == wanted) return engine::ScriptResult::Ok();
    return engine::ScriptResult::Fail(wanted ? "no analytics event contains it" : "an analytics event contains it");
}

engine::ScriptResult AdNext(const engine::ScriptArgs& args) {
    using Outcome = AdMediationSdk::Outcome;
    const std::string& word = args[0];
    // "reward" has no test of its own below; it is the starting value.
    Outcome outcome = Outcome::Reward;
    if (word == "close") outcome = Outcome::Close;
    if (word == "fail") outcome = Outcome::Fail;
    if (word == "silent") outcome = Outcome::Silent;
    AdMediationSdk::SetNextOutcome(outcome);
    return engine::ScriptResult::Ok();
}

}  // namespace

void AddSdkScriptCommands(engine::ScriptCommandTable& table) {
    table.Add({"expect-event",
               {engine::ScriptArg::Text("TEXT")},
               [](engine::Application&, const engine::ScriptArgs& args) { return ExpectEvent(args, true); }});
    table.Add({"expect-no-event",
               {engine::ScriptArg::Text("TEXT")},
               [](engine::Application&, const engine::ScriptArgs& args) { return ExpectEvent(args, false); }});
    table.Add({"ad",
               {engine::ScriptArg::Choice({"ready", "none"})},
               [](engine::Application&, const engine::ScriptArgs& args) {
                   AdMediationSdk::SetRewardedFill(args[0] == "ready");
                   return engine::ScriptResult::Ok();
               }});
    table.Add({"ad-next",
               {engine::ScriptArg::Choice({"reward", "close", "fail", "silent"})},
               [](engine::Application&, const engine::ScriptArgs& args) { return AdNext(args); }});
}
