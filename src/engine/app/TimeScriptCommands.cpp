#include <functional>
#include <string>
#include <vector>

#include "engine/app/Application.h"
#include "engine/app/StandardScriptCommands.h"
#include "engine/core/Object.h"

namespace engine {
namespace {

constexpr double kDefaultWaitSeconds = 30.0;

ScriptResult RunFrames(Application& app, long long frames) {
    for (long long i = 0; i < frames; ++i) {
        if (!app.Step()) return ScriptResult::Fail("the game stopped");
    }
    return ScriptResult::Ok();
}

std::vector<std::string> Alternatives(const std::string& paths) {
    std::vector<std::string> out;
    size_t begin = 0;
    while (true) {
        const size_t bar = paths.find('|', begin);
        out.push_back(paths.substr(begin, bar - begin));
        if (bar == std::string::npos) return out;
        begin = bar + 1;
    }
}

[[nodiscard]] bool ActiveAt(Application& app, const std::string& path) {
    const Object* object = app.engine().scene().Find(path);
    return object != nullptr && object->activeInHierarchy();
}

// Advances frame by frame until one of the alternatives meets `wanted`; the met one is the note
// when there are several.
ScriptResult AdvanceUntil(Application& app, const ScriptArgs& args, bool wantActive) {
    const std::vector<std::string> paths = Alternatives(args[0]);
    const double seconds = args.size() > 1 ? *ParseScriptNumber(args[1]) : kDefaultWaitSeconds;
    const long long limit = app.FramesFor(seconds);
    for (long long frame = 0;; ++frame) {
        for (const std::string& path : paths) {
            if (ActiveAt(app, path) == wantActive) return ScriptResult::Ok(paths.size() > 1 ? path : "");
        }
        if (frame >= limit) break;
        if (!app.Step()) return ScriptResult::Fail("the game stopped");
    }
    const std::string waited = args.size() > 1 ? args[1] : "30";
    return ScriptResult::Fail(std::string(wantActive ? "not active" : "still active") + " after " + waited + " s");
}

}  // namespace

void AddTimeScriptCommands(ScriptCommandTable& table) {
    table.Add({"wait", {ScriptArg::Seconds("S")}, [](Application& app, const ScriptArgs& args) {
                   return RunFrames(app, app.FramesFor(*ParseScriptNumber(args[0])));
               }});
    table.Add({"frames", {ScriptArg::Count("N")}, [](Application& app, const ScriptArgs& args) {
                   return RunFrames(app, *ParseScriptCount(args[0]));
               }});
    table.Add({"wait-for",
               {ScriptArg::Text("PATH"), ScriptArg::Seconds("S").Optional()},
               [](Application& app, const ScriptArgs& args) { return AdvanceUntil(app, args, true); }});
    table.Add({"wait-gone",
               {ScriptArg::Text("PATH"), ScriptArg::Seconds("S").Optional()},
               [](Application& app, const ScriptArgs& args) { return AdvanceUntil(app, args, false); }});
}

}  // namespace engine
