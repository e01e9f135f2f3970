#pragma once
#include "engine/ui/Canvas.h"
#include "frame/UIInterface.h"

// The no-network notice. It sorts by its own canvas order so it stays above the other panels.
class NoNetWarningUI : public UIInterface {
public:
    ENGINE_COMPONENT(NoNetWarningUI)

protected:
    void Start() override {
        if (auto* canvas = gameObject().GetComponent<engine::Canvas>()) canvas->overrideSorting = true;
    }
};
