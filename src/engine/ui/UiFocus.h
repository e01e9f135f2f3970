#pragma once
#include "engine/core/Handle.h"

namespace engine {

class InputField;
class Object;

// The input field being edited, if any: typed text and editing keys go to it. Focusing another field
// or clearing ends the edit of the one before (its onEndEdit runs).
//
// Tab order: the interactable fields in tree order inside the same panel: the nearest ancestor with
// a canvas of its own, or, under a root canvas, the root canvas's child that holds the field (the
// panel root; the canvas itself for a field right under it). Panels inside it that have a canvas of
// their own are panels apart.
class UiFocus {
public:
    // The field being edited while it can still be edited.
    InputField* field() const;

    // Starts editing field, the caret at its end; nothing when it is the field being edited already
    // or is not interactable (then the current edit ends).
    void Focus(InputField& field);
    void Clear();
    // Ends the edit of a field that can no longer be edited (switched off, no longer interactable);
    // a destroyed one is just let go.
    void Refresh();
    // Tab: the next (Shift+Tab: the previous) field in Tab order, wrapping around, its whole text
    // selected. Nothing when no field is being edited.
    void MoveToNext(bool backwards);

    // The object Tab stays inside for a field on `object`.
    static Object& TabScope(Object& object);

private:
    Handle<InputField> field_;
};

}  // namespace engine
