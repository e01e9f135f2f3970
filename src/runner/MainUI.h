#pragma once
#include "engine/ui/Button.h"
#include "frame/UIInterface.h"

// The start screen ("UI/MainUI"): its start button starts the level. The level number, the start-money
// upgrade and the hub come with the game screens.
class MainUI : public UIInterface {
public:
    ENGINE_COMPONENT(MainUI)

    engine::Handle<engine::Button> StartBtn;

    static constexpr auto Fields() { return engine::json::Fields(engine::json::Field("StartBtn", &MainUI::StartBtn)); }

    void OnStartBtn();

protected:
    void Awake() override;
};
