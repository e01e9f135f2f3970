#include <string>

#include "engine/app/Application.h"
#include "engine/app/StandardScriptCommands.h"
#include "engine/core/Input.h"
#include "engine/core/KeyboardEvent.h"
#include "engine/core/Object.h"
#include "engine/ui/InputField.h"
#include "engine/ui/UiSystem.h"

namespace engine {
namespace {

std::string CheckChord(std::string_view word) {
    if (KeyboardEvent::ParseChord(word)) return {};
    return "unknown key " + std::string(word) +
           " (Backspace, Delete, Left, Right, Up, Down, Home, End, Enter, Tab, Escape or a letter, after ctrl+ or "
           "shift+)";
}

// Like a key on the keyboard: through Input, in a frame of its own.
ScriptResult Send(Application& app, KeyboardEvent event) {
    app.input().Push(std::move(event));
    if (!app.Step()) return ScriptResult::Fail("the game stopped");
    return ScriptResult::Ok();
}

// Focuses the field, selects all and types the text as one text event, then ends the edit: what a
// player does, with the same filter and limit, and no frame.
ScriptResult Type(Application& app, const ScriptArgs& args) {
    Object* object = app.engine().scene().Find(args[0]);
    if (object == nullptr) return ScriptResult::Fail("missing");
    if (!object->activeInHierarchy()) return ScriptResult::Fail("inactive");
    auto* field = object->GetComponent<InputField>();
    if (field == nullptr) return ScriptResult::Fail("not an input field");
    if (!field->IsInteractable()) return ScriptResult::Fail("not interactable");
    UiSystem* ui = app.engine().GetSystem<UiSystem>();
    if (ui == nullptr) return ScriptResult::Fail("no UI");
    const Handle<InputField> typedInto = field->handleAs<InputField>();
    // The edit it ends runs handlers first, which may take the field away.
    ui->focus().Focus(*field);
    if (!typedInto || ui->focusedInput() != typedInto.get()) return ScriptResult::Fail("could not be focused");
    typedInto->SelectAll();
    ui->RouteKeyboard(app.engine(), KeyboardEvent::Typed(args[1]));
    if (typedInto && ui->focusedInput() == typedInto.get()) ui->focus().Clear();
    return ScriptResult::Ok();
}

ScriptResult TypeText(Application& app, const ScriptArgs& args) {
    UiSystem* ui = app.engine().GetSystem<UiSystem>();
    if (ui == nullptr || ui->focusedInput() == nullptr) return ScriptResult::Fail("no input field is being edited");
    return Send(app, KeyboardEvent::Typed(args[0]));
}

}  // namespace

void AddKeyboardScriptCommands(ScriptCommandTable& table) {
    table.Add({"type", {ScriptArg::Text("PATH"), ScriptArg::Text("\"TEXT\"")}, Type});
    table.Add({"key", {ScriptArg::Checked("NAME", CheckChord)}, [](Application& app, const ScriptArgs& args) {
                   return Send(app, *KeyboardEvent::ParseChord(args[0]));
               }});
    table.Add({"text", {ScriptArg::Text("\"TEXT\"")}, TypeText});
    table.Add(
        {"back", {}, [](Application& app, const ScriptArgs&) { return Send(app, KeyboardEvent::Press(Key::Escape)); }});
}

}  // namespace engine
