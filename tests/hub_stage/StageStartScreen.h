#pragma once
#include "engine/ui/Button.h"
#include "frame/UIInterface.h"

// Stands in for the game's start and win screens around the hub's panels: each time it becomes
// active it hides the hub and shows it again while the player is logged in, and its award button
// opens the level result the way the win screen does, logging when the award would be booked.
class StageStartScreen : public UIInterface {
public:
    ENGINE_COMPONENT(StageStartScreen)

    engine::Handle<UIInterface> NFT_Main;
    engine::Handle<engine::Button> AwardBtn;

    static constexpr auto Fields() {
        using engine::json::Field;
        return engine::json::Fields(Field("NFT_Main", &StageStartScreen::NFT_Main),
                                    Field("AwardBtn", &StageStartScreen::AwardBtn));
    }

    void OnAwardBtn();

protected:
    void Awake() override;
    void OnEnable() override;

private:
    int _awards = 0;
};
