#pragma once
#include "engine/ui/Text.h"
#include "frame/UIInterface.h"

// The win screen ("UI/WinUI"), loaded by the player at the end of the score run with the level's
// gold. The award buttons and the coin animation come with the game screens.
class WinUI : public UIInterface {
public:
    ENGINE_COMPONENT(WinUI)

    static constexpr int kAdFactor = 5;

    engine::Handle<engine::Text> textAd;
    engine::Handle<engine::Text> textGold;
    engine::Handle<engine::Text> goldText;
    int gold = 0;

    static constexpr auto Fields() {
        using engine::json::Field;
        return engine::json::Fields(Field("textAd", &WinUI::textAd).Optional(),
                                    Field("textGold", &WinUI::textGold).Optional(),
                                    Field("goldText", &WinUI::goldText).Optional());
    }

    // The gold, five times it for the ad award, and the saved money balance.
    void Init(int gold);
    void Hide() override {}
};
