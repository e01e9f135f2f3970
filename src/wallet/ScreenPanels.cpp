/*
 * Looks panels up by type name with a recursive walk below the screen root, without needing their
 * headers.
 */
#include "wallet/ScreenPanels.h"

#include "engine/core/Object.h"
#include "frame/UIRoot.h"

namespace {

// Depth first: a child's own panels, then its whole subtree, then the next sibling. The starting
// object's own components are not examined.
UIInterface* FindUnder(engine::Object& object, std::string_view typeName) {
    for (size_t i = 0; i < object.childCount(); ++i) {
        engine::Object* child = object.child(i);
        // Skips the whole subtree, so a panel inside a closing parent is not found either.
        if (child->pendingDestroy()) continue;
        for (UIInterface* panel : child->GetComponents<UIInterface>()) {
            if (panel->TypeName() == typeName) return panel;
        }
        if (UIInterface* found = FindUnder(*child, typeName)) return found;
    }
    return nullptr;
}

}  // namespace

UIInterface* ScreenPanels::Find(std::string_view typeName) {
    UIRoot* root = UIRoot::Existing();
    return root ? FindUnder(root->gameObject(), typeName) : nullptr;
}

void ScreenPanels::Refresh(std::string_view typeName) {
    if (UIInterface* panel = Find(typeName)) panel->Show();
}
