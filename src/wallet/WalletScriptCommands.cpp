/*
 * Adds a script command that opens a panel by type name and reports the object's name or the
 * reason for failure.
 */
#include "wallet/WalletScriptCommands.h"

#include "engine/core/Log.h"
#include "frame/OnboardingPanel.h"
#include "frame/UIRoot.h"

namespace {

// Reads args[0] without a check, relying on the single text argument declared in the table entry
// below.
engine::ScriptResult OpenPanel(const engine::ScriptArgs& args) {
    UIRoot* root = UIRoot::Existing();
    if (!root) return engine::ScriptResult::Fail("no screen root");
    UIInterface* panel = root->OpenPanel(args[0]);
    if (!panel) return engine::ScriptResult::Fail("no panel UI/" + args[0]);
    // Only an empty Complete is filled, so a panel already taking part in a real onboarding chain
    // keeps its callback.
    if (auto* onboarding = dynamic_cast<OnboardingPanel*>(panel); onboarding && !onboarding->Complete) {
        onboarding->Complete = [](bool loggedIn) {
            engine::Log::Info(loggedIn ? "onboarding ended: logged in" : "onboarding ended: not logged in");
        };
    }
    return engine::ScriptResult::Ok(panel->gameObject().name());
}

}  // namespace

void AddWalletScriptCommands(engine::ScriptCommandTable& table) {
    table.Add({"open-panel",
               {engine::ScriptArg::Text("TYPE")},
               [](engine::Application&, const engine::ScriptArgs& args) { return OpenPanel(args); }});
}
