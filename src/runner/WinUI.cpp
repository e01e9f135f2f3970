#include "runner/WinUI.h"

#include <algorithm>
#include <cmath>
#include <string>

#include "analytics/GameplayAnalytics.h"
#include "engine/content/Resources.h"
#include "frame/Sound.h"
#include "frame/User.h"
#include "runner/AdRequest.h"
#include "runner/Game.h"
#include "server/NFTServer.h"

namespace {

void SetText(const engine::Handle<engine::Text>& label, int value) {
    if (engine::Text* text = label.get()) text->text = std::to_string(value);
}

}  // namespace

void WinUI::Awake() {
    if (engine::Button* button = btnAD.get()) button->onClick.AddListener(this, &WinUI::OnBtnAD);
    if (engine::Button* button = btnGold.get()) button->onClick.AddListener(this, &WinUI::OnBtnGold);
}

void WinUI::Init(int value) {
    gold = value;
    SetText(textAd, gold * kAdFactor);
    SetText(textGold, gold);
    ShowBalance(User::Instance()->Data().money);
}

void WinUI::ShowBalance(int money) { SetText(goldText, money); }

void WinUI::Show() {
    gameObject().SetActive(true);
    _adComplate = false;
    MonoTimer::Start(kAdBreakDelay, nullptr, engine::Guarded(this, &WinUI::AdBreak), &gameObject());
}

void WinUI::AdBreak() {
    const engine::Handle<WinUI> self = handleAs<WinUI>();
    auto result = [self](bool state) {
        WinUI* screen = self.get();
        if (!screen) return;
        screen->_adComplate = true;
        const auto adState = state ? GameplayAnalytics::AdState::AdOk : GameplayAnalytics::AdState::AdNo;
        GameplayAnalytics::LogLevelFinish(User::Instance()->Data().level, adState);
    };
    auto timedOut = [self] {
        if (WinUI* screen = self.get()) screen->_adComplate = true;
    };
    AdRequest::Start(false, &gameObject(), _timer, std::move(result), std::move(timedOut));
}

void WinUI::NextGame(bool withAd) {
    if (!_adComplate) return;
    _adComplate = false;
    if (!withAd) {
        TakeAward(gold, false);
        return;
    }
    const engine::Handle<WinUI> self = handleAs<WinUI>();
    auto result = [self](bool state) {
        WinUI* screen = self.get();
        if (!screen) return;
        screen->_adComplate = true;
        if (!state) {
            engine::Log::Info("load ad failed");
            return;
        }
        screen->_adComplate = false;
        screen->TakeAward(screen->gold * kAdFactor, true);
    };
    auto timedOut = [self] {
        if (WinUI* screen = self.get()) screen->_adComplate = true;
    };
    AdRequest::Start(true, &gameObject(), _timer, std::move(result), std::move(timedOut));
}

void WinUI::TakeAward(int award, bool withAd) {
    // Booked only once the result screen has closed, and only while this screen still stands.
    const engine::Handle<WinUI> self = handleAs<WinUI>();
    auto book = [self, award, withAd] {
        WinUI* screen = self.get();
        if (!screen) {
            engine::Log::Error("WinUI: the win screen was gone when the result screen closed; no award");
            return;
        }
        screen->StartCoins(award, withAd);
        User* user = User::Instance();
        user->Data().money += award;
        user->Data().level += 1;
        user->save();
        MonoTimer::Start(
            kNextLevelDelay, nullptr,
            [self] {
                WinUI* live = self.get();
                if (!live) return;
                live->scene().Destroy(&live->gameObject());
                Game::CreateGame(User::Instance()->Data().level);
            },
            &screen->gameObject());
    };
    NFTServer::Instance()->GameResult(std::move(book));
}

void WinUI::StartCoins(int award, bool withAd) {
    ClearCoins();
    const int money = User::Instance()->Data().money;
    _startGold = money;
    resultGold = money + award;
    const int count = withAd ? kAdCoins : kPlainCoins;
    const glm::vec2 from = withAd ? _adGoldPos : _goldPos;
    engine::Resources* resources = engine::Current<engine::Resources>();
    engine::Engine* engine = engine::Engine::Current();
    for (int i = 0; i < count; ++i) {
        engine::Object* coin = resources && coinPrefab ? resources->Instantiate(*coinPrefab, &gameObject()) : nullptr;
        engine::RectTransform* rect = coin ? coin->GetComponent<engine::RectTransform>() : nullptr;
        auto scatter = [&] {
            const float x = engine ? engine->random().Range(-_offset, _offset) : 0.0f;
            const float y = engine ? engine->random().Range(-_offset, _offset) : 0.0f;
            return glm::vec2(x, y);
        };
        const glm::vec2 start = from + scatter();
        const glm::vec2 end = _endGoldPos + scatter();
        if (rect) {
            coin->transform().SetLocalScale(glm::vec3(kCoinScale));
            rect->anchoredPosition = start;
        }
        _startPos.push_back(start);
        _endPos.push_back(end);
        _coins.push_back(rect ? rect->handleAs<engine::RectTransform>() : engine::Handle<engine::RectTransform>());
        _startTimes.push_back(static_cast<float>(i) * kCoinInterval);
    }
    _coinAnimTime = static_cast<float>(count) * kCoinInterval + kCoinRest;
    _coinTimer = 0.0f;
    if (Sound* sound = Sound::Instance()) sound->PlaySound("UI/Sounds/Coin", 1.0f);
}

void WinUI::Update() { StepCoins(engine::Time::deltaTime()); }

void WinUI::StepCoins(float deltaTime) {
    if (_coinTimer < 0.0f) return;
    if (_coinTimer > _coinAnimTime) {
        _coinTimer = -1.0f;
        ClearCoins();
        ShowBalance(resultGold);
        return;
    }
    _coinTimer += deltaTime;
    for (size_t i = 0; i < _coins.size(); ++i) {
        const float since = _coinTimer - _startTimes[i];
        if (since < 0.0f || since > 1.0f) continue;
        const float t = std::clamp(since * 2.0f, 0.0f, 1.0f);
        if (engine::RectTransform* rect = _coins[i].get())
            rect->anchoredPosition = _startPos[i] + (_endPos[i] - _startPos[i]) * t;
    }
    const float progress = std::min(_coinTimer / _coinAnimTime, 1.0f);
    ShowBalance(static_cast<int>(
        std::floor(static_cast<float>(_startGold) + static_cast<float>(resultGold - _startGold) * progress)));
}

void WinUI::ClearCoins() {
    for (auto it = _coins.rbegin(); it != _coins.rend(); ++it) {
        if (engine::RectTransform* rect = it->get()) rect->scene().Destroy(&rect->gameObject());
    }
    _coins.clear();
    _startPos.clear();
    _endPos.clear();
    _startTimes.clear();
}
