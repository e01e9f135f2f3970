#pragma once
#include "engine/core/Object.h"
#include "frame/UIInterface.h"

// A panel that puts itself after its siblings when shown and again at every frame, so a panel opened
// later does not cover it (the welcome gift, the stop and update notices).
class OnTopPanel : public UIInterface {
public:
    void Show() override {
        UIInterface::Show();
        MoveToLast();
    }
    void LateUpdate() override { MoveToLast(); }

protected:
    void MoveToLast() {
        engine::Object& self = gameObject();
        const engine::Object* parent = self.parent();
        if (parent && self.siblingIndex() + 1 < parent->childCount()) self.SetAsLastSibling();
    }
};
