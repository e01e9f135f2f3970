#pragma once
#include <vector>

#include <glm/vec2.hpp>

#include "engine/content/ContentCodecs.h"
#include "engine/content/ObjectTemplate.h"
#include "engine/ui/Button.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/Text.h"
#include "frame/MonoTimer.h"
#include "frame/UIInterface.h"

// The win screen ("UI/WinUI"), loaded by the player at the end of the score run with the level's
// gold. Its two award buttons (five times the gold after a rewarded video, or the gold) stay dead
// until the ad break a second after it shows is over. An award goes through the level result screen;
// once that screen has closed the coins fly to the balance, the award and the next level number are
// saved together, and 2 seconds later the next level starts.
class WinUI : public UIInterface {
public:
    ENGINE_COMPONENT(WinUI)

    static constexpr int kAdFactor = 5;
    static constexpr float kAdBreakDelay = 1.0f;
    static constexpr float kNextLevelDelay = 2.0f;
    static constexpr int kAdCoins = 20;
    static constexpr int kPlainCoins = 8;
    static constexpr float kCoinInterval = 0.02f;  // between two coins' starts
    static constexpr float kCoinRest = 0.5f;  // the last coin's flight
    static constexpr float kCoinScale = 0.8f;

    engine::Handle<engine::Button> btnAD;
    engine::Handle<engine::Button> btnGold;
    engine::Handle<engine::Text> textAd;
    engine::Handle<engine::Text> textGold;
    engine::Handle<engine::Text> goldText;
    engine::PrefabRef coinPrefab;
    int gold = 0;
    int resultGold = 0;

    static constexpr auto Fields() {
        using engine::json::Field;
        return engine::json::Fields(UIInterface::Fields(), Field("btnAD", &WinUI::btnAD),
                                    Field("btnGold", &WinUI::btnGold), Field("textAd", &WinUI::textAd),
                                    Field("textGold", &WinUI::textGold), Field("goldText", &WinUI::goldText),
                                    Field("coinPrefab", &WinUI::coinPrefab));
    }

    // The gold, five times it for the ad award, and the saved money balance.
    void Init(int gold);
    void Show() override;
    void Hide() override {}

    [[nodiscard]] bool adComplate() const { return _adComplate; }
    [[nodiscard]] size_t coinCount() const { return _coins.size(); }
    [[nodiscard]] float coinTimer() const { return _coinTimer; }
    [[nodiscard]] float coinAnimTime() const { return _coinAnimTime; }

protected:
    void Awake() override;
    void Update() override;

private:
    void OnBtnAD() { NextGame(true); }
    void OnBtnGold() { NextGame(false); }
    void NextGame(bool withAd);
    void AdBreak();
    void TakeAward(int award, bool withAd);
    void StartCoins(int award, bool withAd);
    void StepCoins(float deltaTime);
    void ClearCoins();
    void ShowBalance(int money);

    bool _adComplate = true;
    engine::Handle<MonoTimer> _timer;
    float _offset = 25.0f;
    std::vector<glm::vec2> _startPos;
    std::vector<glm::vec2> _endPos;
    std::vector<engine::Handle<engine::RectTransform>> _coins;
    std::vector<float> _startTimes;
    float _coinTimer = -1.0f;
    glm::vec2 _adGoldPos{0.0f, -26.0f};
    glm::vec2 _goldPos{0.0f, 100.0f};
    glm::vec2 _endGoldPos{245.0f, 740.0f};
    float _coinAnimTime = 0.0f;
    int _startGold = 0;
};
