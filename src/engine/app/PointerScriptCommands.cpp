#include <optional>
#include <string>

#include <glm/vec2.hpp>

#include "engine/app/Application.h"
#include "engine/app/StandardScriptCommands.h"
#include "engine/core/Input.h"
#include "engine/core/Object.h"
#include "engine/ui/ScreenRect.h"

namespace engine {
namespace {

using Type = PointerEvent::Type;

// Each pointer event gets a frame of its own, as a finger on a screen would, so the UI routes
// press and release in separate frames.
ScriptResult Send(Application& app, Type type, glm::vec2 position) {
    app.input().Push(PointerEvent{type, position, 0});
    if (!app.Step()) return ScriptResult::Fail("the game stopped");
    return ScriptResult::Ok();
}

ScriptResult PressAndRelease(Application& app, glm::vec2 position) {
    ScriptResult pressed = Send(app, Type::Press, position);
    if (pressed.status != ScriptResult::Status::Ok) return pressed;
    return Send(app, Type::Release, position);
}

glm::vec2 Point(const ScriptArgs& args) {
    return {static_cast<float>(*ParseScriptNumber(args[0])), static_cast<float>(*ParseScriptNumber(args[1]))};
}

// Steps of the mouse wheel at a screen point, up (away from the user) when positive.
ScriptResult Wheel(Application& app, const ScriptArgs& args) {
    const float steps = static_cast<float>(*ParseScriptNumber(args[2]));
    app.input().Push(PointerEvent{Type::Wheel, Point(args), 0, {0.0f, steps}});
    if (!app.Step()) return ScriptResult::Fail("the game stopped");
    return ScriptResult::Ok();
}

// Presses at the centre of the part of the element that shows, so a row half scrolled out of its
// list is still clicked on itself; one wholly clipped out is not clicked at all.
ScriptResult Click(Application& app, const ScriptArgs& args) {
    const Object* object = app.engine().scene().Find(args[0]);
    if (object == nullptr) return ScriptResult::Fail("missing");
    if (!object->activeInHierarchy()) return ScriptResult::Fail("inactive");
    const std::optional<UiRect> shown = VisibleScreenRect(*object, CanvasViewport::ForCurrentScreen());
    if (!shown) return ScriptResult::Fail("not a UI element under a canvas");
    if (shown->empty()) return ScriptResult::Fail("clipped");
    return PressAndRelease(app, shown->center());
}

}  // namespace

void AddPointerScriptCommands(ScriptCommandTable& table) {
    const ScriptArg x = ScriptArg::Number("X");
    const ScriptArg y = ScriptArg::Number("Y");
    table.Add({"click", {ScriptArg::Text("PATH")}, Click});
    table.Add(
        {"tap", {x, y}, [](Application& app, const ScriptArgs& args) { return PressAndRelease(app, Point(args)); }});
    table.Add({"press", {x, y}, [](Application& app, const ScriptArgs& args) {
                   return Send(app, Type::Press, Point(args));
               }});
    table.Add(
        {"move", {x, y}, [](Application& app, const ScriptArgs& args) { return Send(app, Type::Move, Point(args)); }});
    table.Add({"release", {}, [](Application& app, const ScriptArgs&) {
                   return Send(app, Type::Release, app.input().pointerPosition());
               }});
    table.Add({"wheel", {x, y, ScriptArg::Number("STEPS")}, Wheel});
}

}  // namespace engine
