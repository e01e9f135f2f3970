/*
 * Adds the script commands that test or change what surrounds the game: its log, sent HTTP
 * requests, network state, wall clock, number format and screenshots. Handlers read their
 * arguments by index and dereference parsed numbers without a test, so they rely on the argument
 * list registered beside them having been checked first. What a run lacks is reported as a failed
 * result when the command runs, not when the script is checked.
 */
#include <cmath>
#include <optional>
#include <string>
#include <string_view>

#include "engine/app/Application.h"
#include "engine/app/DeviceControls.h"
#include "engine/app/HttpSystem.h"
#include "engine/app/StandardScriptCommands.h"
#include "engine/core/Log.h"

namespace engine {
namespace {

constexpr double kMillisPerHour = 3600.0 * 1000.0;

ScriptResult ExpectLog(const ScriptArgs& args, bool wanted) {
    if (Log::Contains(args[0]) == wanted) return ScriptResult::Ok();
    return ScriptResult::Fail(wanted ? "no log line contains it" : "a log line contains it");
}

// Every request the client sent so far, in its one-line form (bodies never appear).
ScriptResult ExpectRequest(Application& app, const ScriptArgs& args, bool wanted) {
    bool found = false;
    // Without an HttpSystem nothing counts as sent: expect-request fails and expect-no-request
    // passes.
    if (HttpSystem* http = app.engine().GetSystem<HttpSystem>()) {
        for (const std::string& line : http->client().RequestLines())
            found = found || line.find(args[0]) != std::string::npos;
    }
    if (found == wanted) return ScriptResult::Ok();
    return ScriptResult::Fail(wanted ? "no request line contains it" : "a request line contains it");
}

ScriptResult Clock(Application& app, const ScriptArgs& args) {
    DeviceControls* controls = app.backend().deviceControls();
    if (controls == nullptr) return ScriptResult::Fail("this front end has no settable clock");
    const double hours = *ParseScriptNumber(args[0]);
    // Hours may be fractional, so the product is rounded to whole milliseconds: "+1.5" gives
    // 5400000.
    if (!controls->ShiftWallClock(static_cast<int64_t>(std::llround(hours * kMillisPerHour)))) {
        // An error, not a failed expectation, because the argument itself is bad. It shows only
        // here since the total depends on earlier shifts: after "+876600", a further "+1" passes
        // CheckClockHours but is refused.
        return ScriptResult::Error("the clock would move more than 100 years from the machine's");
    }
    return ScriptResult::Ok();
}

ScriptResult DecimalSeparator(Application& app, const ScriptArgs& args) {
    DeviceControls* controls = app.backend().deviceControls();
    if (controls == nullptr) return ScriptResult::Fail("this front end has no settable number format");
    // The registered choice lets only "point" and "comma" through, so the else branch means
    // "point".
    controls->SetDecimalSeparator(args[0] == "comma" ? ',' : '.');
    return ScriptResult::Ok();
}

// One shift is refused before the first frame; the total is checked when it is applied.
std::string CheckClockHours(std::string_view word) {
    const std::optional<double> hours = ParseScriptNumber(word);
    // 36525 days of 24 hours make 876600, and the limit itself is accepted. The message below
    // spells that figure out, so it has to change together with the constant.
    constexpr double limit = static_cast<double>(DeviceControls::kMaxWallClockShiftMillis) / kMillisPerHour;
    if (!hours || std::fabs(*hours) > limit) return "+H must be a number of hours from -876600 to +876600 (100 years)";
    return {};
}

ScriptResult Screenshot(Application& app, const ScriptArgs& args) {
    if (!app.backend().WriteScreenshot(app.engine(), args[0])) return ScriptResult::Fail("no screenshot written");
    return ScriptResult::Ok();
}

}  // namespace

void AddDeviceScriptCommands(ScriptCommandTable& table) {
    table.Add({"expect-log", {ScriptArg::Text("TEXT")}, [](Application&, const ScriptArgs& args) {
                   return ExpectLog(args, true);
               }});
    table.Add({"expect-no-log", {ScriptArg::Text("TEXT")}, [](Application&, const ScriptArgs& args) {
                   return ExpectLog(args, false);
               }});
    table.Add({"expect-request", {ScriptArg::Text("TEXT")}, [](Application& app, const ScriptArgs& args) {
                   return ExpectRequest(app, args, true);
               }});
    table.Add({"expect-no-request", {ScriptArg::Text("TEXT")}, [](Application& app, const ScriptArgs& args) {
                   return ExpectRequest(app, args, false);
               }});
    table.Add({"net", {ScriptArg::Choice({"on", "off"})}, [](Application& app, const ScriptArgs& args) {
                   // Goes through the application instead of deviceControls(), so there is no null
                   // case to answer here.
                   app.SetOnline(args[0] == "on");
                   return ScriptResult::Ok();
               }});
    table.Add({"clock", {ScriptArg::Checked("+H", CheckClockHours)}, Clock});
    table.Add({"screenshot", {ScriptArg::Text("FILE")}, Screenshot});
    table.Add({"decimal-separator", {ScriptArg::Choice({"point", "comma"})}, DecimalSeparator});
}

}  // namespace engine
