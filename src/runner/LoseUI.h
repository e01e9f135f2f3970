#pragma once
#include "engine/ui/Button.h"
#include "frame/UIInterface.h"

// The lose screen ("UI/LoseUI"): it shows from the moment it is loaded; Show, Hide and Close do
// nothing. Its restart button plays the same level again from the start.
class LoseUI : public UIInterface {
public:
    ENGINE_COMPONENT(LoseUI)

    engine::Handle<engine::Button> btnRestart;

    static constexpr auto Fields() {
        return engine::json::Fields(UIInterface::Fields(), engine::json::Field("btnRestart", &LoseUI::btnRestart));
    }

    void Show() override {}
    void Hide() override {}
    void Close() override {}
    void OnBtnRestart();

protected:
    void Awake() override;
};
