#pragma once
#include "engine/core/Engine.h"
#include "engine/json/Field.h"
#include "engine/ui/BackHandler.h"

// Every screen is a panel with Show, Hide and Close. As a rule Show activates the panel's object,
// Hide deactivates it and Close destroys it; panels override where they do more or less.
//
// The back key (Escape in the window) closes the topmost panel whose closeOnBack is set; a panel
// without it lets the key pass to the panels below (engine::BackHandler has the whole rule).
class UIInterface : public engine::Component, public engine::BackHandler {
public:
    bool closeOnBack = false;

    virtual void Show() { gameObject().SetActive(true); }
    virtual void Hide() { gameObject().SetActive(false); }
    virtual void Close() { scene().Destroy(&gameObject()); }

    [[nodiscard]] bool HandleBack() override {
        if (!closeOnBack) return false;
        Close();
        return true;
    }

    // Panels with fields of their own list these first.
    static constexpr auto Fields() {
        return engine::json::Fields(engine::json::Field("closeOnBack", &UIInterface::closeOnBack));
    }
};
