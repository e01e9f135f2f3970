#include <string>

#include "engine/app/Application.h"
#include "engine/app/ElementText.h"
#include "engine/app/StandardScriptCommands.h"
#include "engine/app/TreeDump.h"
#include "engine/core/Object.h"
#include "engine/ui/ElementVisibility.h"

namespace engine {
namespace {

Object* Find(Application& app, const std::string& path) { return app.engine().scene().Find(path); }

ScriptResult ExpectText(Application& app, const ScriptArgs& args) {
    const Object* object = Find(app, args[0]);
    if (object == nullptr) return ScriptResult::Fail("missing");
    const std::optional<std::string> text = ElementText(*object);
    if (!text) return ScriptResult::Fail("no text component");
    if (*text != args[1]) return ScriptResult::Fail("reads \"" + *text + "\"");
    return ScriptResult::Ok();
}

enum class Wanted { Active, Inactive, Missing };

ScriptResult ExpectState(Application& app, const ScriptArgs& args, Wanted wanted) {
    const Object* object = Find(app, args[0]);
    if (wanted == Wanted::Missing) return object == nullptr ? ScriptResult::Ok() : ScriptResult::Fail("exists");
    if (object == nullptr) return ScriptResult::Fail("missing");
    const bool active = object->activeInHierarchy();
    if (active == (wanted == Wanted::Active)) return ScriptResult::Ok();
    return ScriptResult::Fail(active ? "active" : "inactive");
}

// Visible: active, drawn and at least partly inside its clip in the frame as drawn now.
ScriptResult ExpectVisible(Application& app, const ScriptArgs& args, bool wanted) {
    const Object* object = Find(app, args[0]);
    if (object == nullptr) return ScriptResult::Fail("missing");
    const ElementVisibility visibility = VisibilityOf(app.engine(), *object);
    const bool visible = visibility == ElementVisibility::Visible;
    if (visible == wanted) return ScriptResult::Ok();
    return ScriptResult::Fail(VisibilityName(visibility));
}

ScriptResult ExpectChildren(Application& app, const ScriptArgs& args) {
    const Object* object = Find(app, args[0]);
    if (object == nullptr) return ScriptResult::Fail("missing");
    long long active = 0;
    for (size_t i = 0; i < object->childCount(); ++i) {
        const Object& child = *object->child(i);
        if (child.activeSelf() && !child.pendingDestroy() && !child.destroyed()) ++active;
    }
    const long long wanted = *ParseScriptCount(args[1]);
    if (active == wanted) return ScriptResult::Ok();
    return ScriptResult::Fail(std::to_string(active) + " active children");
}

ScriptResult Dump(Application& app, const ScriptArgs& args, bool json) {
    const Scene& scene = app.engine().scene();
    ScriptResult result = ScriptResult::Ok();
    if (args.empty()) {
        result.output = json ? std::vector<std::string>{TreeDump::Json(scene)} : TreeDump::Lines(scene);
        return result;
    }
    const Object* object = Find(app, args[0]);
    if (object == nullptr) return ScriptResult::Fail("missing");
    result.output = json ? std::vector<std::string>{TreeDump::Json(*object)} : TreeDump::Lines(*object);
    return result;
}

}  // namespace

void AddTreeScriptCommands(ScriptCommandTable& table) {
    const ScriptArg path = ScriptArg::Text("PATH");
    table.Add({"expect-text", {path, ScriptArg::Text("\"TEXT\"")}, ExpectText});
    table.Add({"expect-active", {path}, [](Application& app, const ScriptArgs& args) {
                   return ExpectState(app, args, Wanted::Active);
               }});
    table.Add({"expect-inactive", {path}, [](Application& app, const ScriptArgs& args) {
                   return ExpectState(app, args, Wanted::Inactive);
               }});
    table.Add({"expect-missing", {path}, [](Application& app, const ScriptArgs& args) {
                   return ExpectState(app, args, Wanted::Missing);
               }});
    table.Add({"expect-children", {path, ScriptArg::Count("N")}, ExpectChildren});
    table.Add({"expect-visible", {path}, [](Application& app, const ScriptArgs& args) {
                   return ExpectVisible(app, args, true);
               }});
    table.Add({"expect-hidden", {path}, [](Application& app, const ScriptArgs& args) {
                   return ExpectVisible(app, args, false);
               }});
    table.Add({"dump", {ScriptArg(path).Optional()}, [](Application& app, const ScriptArgs& args) {
                   return Dump(app, args, false);
               }});
    table.Add({"dump-json", {ScriptArg(path).Optional()}, [](Application& app, const ScriptArgs& args) {
                   return Dump(app, args, true);
               }});
}

}  // namespace engine
