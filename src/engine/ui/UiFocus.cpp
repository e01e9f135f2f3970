/*
 * Tracks the one input field being edited through a handle, so a destroyed field simply reads as
 * none. Focus and MoveToNext both end the old edit through Clear before a new one begins. Ending
 * an edit runs handlers, so state is settled before that call and looked up again after it.
 */
#include "engine/ui/UiFocus.h"

#include <algorithm>
#include <vector>

#include "engine/core/Object.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/InputField.h"

namespace engine {

namespace {

// The fields under object in tree order, leaving out the panels with a canvas of their own.
void CollectFields(Object& object, bool top, std::vector<InputField*>& out) {
    // The top object is exempt from the canvas test, since a scope may have a canvas itself.
    if (!object.activeInHierarchy() || (!top && object.GetComponent<Canvas>())) return;
    if (auto* field = object.GetComponent<InputField>()) out.push_back(field);
    for (size_t i = 0; i < object.childCount(); ++i) CollectFields(*object.child(i), false, out);
}

[[nodiscard]] bool HasCanvasAbove(const Object& object) {
    for (const Object* o = object.parent(); o; o = o->parent()) {
        if (o->GetComponent<Canvas>()) return true;
    }
    return false;
}

}  // namespace

InputField* UiFocus::field() const {
    InputField* field = field_.get();
    return field && field->isFocused() ? field : nullptr;
}

void UiFocus::Focus(InputField& field) {
    if (field_.get() == &field && field.isFocused()) return;
    Clear();
    if (!field.IsInteractable()) return;
    field_ = field.handleAs<InputField>();
    field.BeginEdit();
}

void UiFocus::Clear() {
    InputField* field = field_.get();
    // Emptied before EndEdit, so a handler that calls back in here finds no current field and
    // cannot end the same edit twice.
    field_ = {};
    if (field && field->editing_) field->EndEdit();
}

void UiFocus::Refresh() {
    InputField* field = field_.get();
    if (!field) {
        field_ = {};
    } else if (!field->isFocused()) {
        Clear();
    }
}

Object& UiFocus::TabScope(Object& object) {
    Object* below = &object;
    // For root canvas > panel > row > field, the walk reaches the canvas with below at the panel,
    // which is returned.
    for (Object* o = object.parent(); o; below = o, o = o->parent()) {
        if (!o->GetComponent<Canvas>()) continue;
        // A field right under a root canvas has no panel of its own: the canvas is the scope.
        return HasCanvasAbove(*o) || below == &object ? *o : *below;
    }
    return *below;
}

void UiFocus::MoveToNext(bool backwards) {
    InputField* current = field();
    if (!current) return;
    std::vector<InputField*> fields;
    CollectFields(TabScope(current->gameObject()), true, fields);
    // The current field stays even if not interactable, because its place is the starting point.
    std::erase_if(fields, [current](InputField* f) { return f != current && !f->IsInteractable(); });
    const auto at = std::find(fields.begin(), fields.end(), current);
    if (at == fields.end()) return;
    const size_t index = static_cast<size_t>(at - fields.begin());
    const size_t count = fields.size();
    // Adding count - 1 steps back without unsigned underflow: of three fields, index 0 backwards
    // gives 2.
    InputField* next = fields[(index + (backwards ? count - 1 : 1)) % count];
    Handle<InputField> target = next->handleAs<InputField>();
    if (next != current) {
        // Ending the current edit runs handlers that may change the tree.
        Clear();
        if (!target) return;
        Focus(*target);
    }
    // Focus may have refused the target, so select only if it really is being edited.
    if (InputField* focused = field(); focused && focused == target.get()) focused->SelectAll();
}

}  // namespace engine
