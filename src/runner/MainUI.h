#pragma once
#include "engine/ui/Button.h"
#include "engine/ui/Image.h"
#include "engine/ui/Text.h"
#include "frame/MonoTimer.h"
#include "frame/UIInterface.h"

// The start screen ("UI/MainUI"): the level number, the start button and the start-money upgrade,
// paid with money or with a rewarded video, and the hippo hub inside it (shown while logged in).
// Each time it becomes active it shows the banner.
class MainUI : public UIInterface {
public:
    ENGINE_COMPONENT(MainUI)

    static constexpr int kMaxStartMoney = 1000;
    static constexpr int kMaxCost = 10000;
    static constexpr int kMinMoneyToPay = 100;

    // The hub panel, a child of this one; optional where the hub is not part of the content.
    engine::Handle<UIInterface> NFT_Main;
    engine::Handle<engine::Button> StartBtn;
    engine::Handle<engine::Button> AdBtn;
    engine::Handle<engine::Text> TextLevel;

    static constexpr auto Fields() {
        using engine::json::Field;
        return engine::json::Fields(UIInterface::Fields(), Field("NFT_Main", &MainUI::NFT_Main),
                                    Field("StartBtn", &MainUI::StartBtn), Field("AdBtn", &MainUI::AdBtn),
                                    Field("TextLevel", &MainUI::TextLevel));
    }

    // The upgrade's price for a start money: 10 per unit plus 90, at most 10000.
    static int Cost(int startMoney);

    void Show() override;
    void OnStartBtn();
    void OnAdBtn();
    void RefreshAdBtn();

    [[nodiscard]] bool adComplate() const { return _adComplate; }
    [[nodiscard]] bool useMoney() const { return _useMoney; }
    [[nodiscard]] int cost() const { return _cost; }

protected:
    void Awake() override;
    void OnEnable() override;

private:
    // Runs on the saved record whether or not the screen still exists.
    static void BookUpgrade();

    engine::Handle<engine::Text> _textCost;
    engine::Handle<engine::Image> _imgAd;
    engine::Handle<engine::Text> _textMax;
    bool _adComplate = true;
    engine::Handle<MonoTimer> _timer;
    bool _useMoney = false;
    int _cost = 0;
};
