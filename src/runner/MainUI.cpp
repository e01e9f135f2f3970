#include "runner/MainUI.h"

#include <algorithm>
#include <string>

#include "ads/BannerAD.h"
#include "frame/User.h"
#include "runner/AdRequest.h"
#include "runner/Game.h"
#include "server/NFTServer.h"

namespace {

template <class T>
engine::Handle<T> ChildOf(const engine::Button* button, std::string_view name) {
    engine::Object* child = button ? button->gameObject().Find(name) : nullptr;
    T* part = child ? child->GetComponent<T>() : nullptr;
    if (button && !part) {
        engine::Log::Error("MainUI: " + button->gameObject().path() + " has no child " + std::string(name));
    }
    return part ? part->template handleAs<T>() : engine::Handle<T>();
}

void SetShown(const engine::Component* part, bool shown) {
    if (part) part->gameObject().SetActive(shown);
}

}  // namespace

int MainUI::Cost(int startMoney) { return std::min(startMoney * 10 + 90, kMaxCost); }

void MainUI::Awake() {
    engine::Button* adBtn = AdBtn.get();
    _textCost = ChildOf<engine::Text>(adBtn, "Text");
    _imgAd = ChildOf<engine::Image>(adBtn, "ImgAd");
    _textMax = ChildOf<engine::Text>(adBtn, "TextMax");
    if (adBtn) adBtn->onClick.AddListener(this, &MainUI::OnAdBtn);
    if (engine::Button* start = StartBtn.get()) start->onClick.AddListener(this, &MainUI::OnStartBtn);
}

void MainUI::OnEnable() {
    if (BannerAD* banner = BannerAD::Instance()) banner->Show();
    UIInterface* hub = NFT_Main.get();
    if (!hub) return;
    hub->Hide();
    NFTServer* server = NFTServer::Instance();
    if (server && server->LoginData()) hub->Show();
}

void MainUI::Show() {
    gameObject().SetActive(true);
    if (engine::Text* level = TextLevel.get()) level->text = std::to_string(User::Instance()->Data().level);
    RefreshAdBtn();
}

void MainUI::RefreshAdBtn() {
    const GameData& data = User::Instance()->Data();
    engine::Button* adBtn = AdBtn.get();
    if (data.startMoney >= kMaxStartMoney) {
        if (adBtn) adBtn->interactable = false;
        SetShown(_textCost.get(), false);
        SetShown(_imgAd.get(), false);
        SetShown(_textMax.get(), true);
        return;
    }
    if (adBtn) adBtn->interactable = true;
    _cost = Cost(data.startMoney);
    if (engine::Text* text = _textCost.get()) text->text = std::to_string(_cost);
    _useMoney = data.money >= _cost || data.startMoney == 1;
    SetShown(_textCost.get(), _useMoney);
    SetShown(_imgAd.get(), !_useMoney);
    SetShown(_textMax.get(), false);
}

void MainUI::BookUpgrade() {
    User* user = User::Instance();
    user->Data().startMoney += 1;
    user->save();
    if (Game* game = Game::Instance()) game->RefreshPlayerMoney();
}

void MainUI::OnAdBtn() {
    if (_useMoney) {
        GameData& data = User::Instance()->Data();
        if (data.money < kMinMoneyToPay) return;
        data.money -= _cost;
        BookUpgrade();
        RefreshAdBtn();
        return;
    }
    if (!_adComplate) return;
    _adComplate = false;
    // The guard has no owner: a late outcome still books the upgrade after the screen has closed.
    const engine::Handle<MainUI> self = handleAs<MainUI>();
    auto result = [self](bool state) {
        MainUI* screen = self.get();
        if (screen) screen->_adComplate = true;
        if (!state) {
            engine::Log::Info("load ad failed");
            return;
        }
        BookUpgrade();
        if (screen) screen->RefreshAdBtn();
    };
    auto timedOut = [self] {
        if (MainUI* screen = self.get()) screen->_adComplate = true;
    };
    AdRequest::Start(true, nullptr, _timer, std::move(result), std::move(timedOut));
}

void MainUI::OnStartBtn() {
    if (Game* game = Game::Instance()) game->StartGame({});
}
