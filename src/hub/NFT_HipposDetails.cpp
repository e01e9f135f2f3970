/*
 * Keeps a list, an index into it and the id of the hippo in use, and redraws the whole panel from
 * these in RefreshInfo. SetDatas, paging and a successful choice all end there. Each redraw with
 * readable properties also asks the server for the current stamina, so that bar fills later than
 * the rest. While a choice waits for its reply, _lock holds off paging, another choice and the
 * GainMoreBtn link.
 */
#include "hub/NFT_HipposDetails.h"

#include <algorithm>
#include <utility>

#include "engine/core/Object.h"
#include "frame/UIRoot.h"
#include "hub/BrowserLink.h"
#include "hub/HubPanels.h"
#include "hub/NFT_HipposList.h"
#include "hub/NFT_QuestionMarkTips.h"
#include "server/NFTConfig.h"
#include "server/Utility.h"
#include "server/api/Game.h"

namespace {

void SetTexts(const std::vector<engine::Handle<engine::Text>>& labels, const std::string& text) {
    for (const auto& label : labels) {
        if (label) label->text = text;
    }
}

void SetFills(const std::vector<engine::Handle<engine::Image>>& bars, float fill) {
    for (const auto& bar : bars) {
        if (bar) bar->SetFillAmount(fill);
    }
}

template <class Handler>
void ListenAll(std::vector<engine::Handle<engine::Button>>& buttons, NFT_HipposDetails* panel, Handler handler) {
    for (auto& button : buttons) {
        if (button) button->onClick.AddListener(panel, handler);
    }
}

}  // namespace

void NFT_HipposDetails::Awake() {
    if (CloseBtn) CloseBtn->onClick.AddListener(this, &NFT_HipposDetails::Close);
    if (UseBtn) UseBtn->onClick.AddListener(this, &NFT_HipposDetails::OnUseBtn);
    if (GainMoreBtn) GainMoreBtn->onClick.AddListener(this, &NFT_HipposDetails::OnGainMoreBtn);
    if (LeftBtn) LeftBtn->onClick.AddListener(this, &NFT_HipposDetails::OnLeftBtn);
    if (RightBtn) RightBtn->onClick.AddListener(this, &NFT_HipposDetails::OnRightBtn);
    ListenAll(UpBtns, this, &NFT_HipposDetails::OnUpBtn);
    ListenAll(HealthBtns, this, &NFT_HipposDetails::OnHealthBtn);
    ListenAll(StaminaBtns, this, &NFT_HipposDetails::OnStaminaBtn);
}

// The hippo at _curIndex, or null without a list or with an index outside it, such as 3 in a list
// of 3. The sign is tested before the cast, because -1 as a size_t would be a huge number. The
// pointer leads into _datas, so it must not be kept across a change of the list.
const NFTSData* NFT_HipposDetails::Current() const {
    if (!_datas || _curIndex < 0 || static_cast<size_t>(_curIndex) >= _datas->size()) return nullptr;
    return &(*_datas)[static_cast<size_t>(_curIndex)];
}

// The index is stored unchecked: one outside the list makes RefreshInfo return early, and the
// widgets keep what they showed.
void NFT_HipposDetails::SetDatas(int32_t index, HippoDatas datas, std::string usedid) {
    _curIndex = index;
    _datas = std::move(datas);
    _usedid = std::move(usedid);
    RefreshInfo();
}

void NFT_HipposDetails::RefreshInfo() {
    const NFTSData* data = Current();
    if (!data) return;
    // The request below carries this number. If paging raises it from 4 to 5, a late reply
    // carrying 4 no longer matches in OnStamina and cannot fill the bar of the wrong hippo.
    const uint64_t refresh = ++_refresh;
    if (Image) Image->SetData(*data);
    if (UseBtn) UseBtn->gameObject().SetActive(data->ID() != _usedid);
    if (AdvTag) AdvTag->SetActive(data->type != 0);
    SetTexts(TokenTexts, data->IDName());
    SetTexts(LevelTexts, "LV." + std::to_string(data->level));
    const std::optional<HipposProperties>& properties = HippoFigures::PropertiesOrLog(*data, "NFT_HipposDetails");
    SetTexts(EfficiencyTexts, properties ? HippoFigures::EfficiencyText(*properties) : "");
    SetTexts(HealthText, properties ? std::to_string(properties->health) : "");
    SetTexts(StaminaTexts, properties ? std::to_string(properties->stamina) : "");
    // Emptied first, so the previous hippo's fill does not stand in while the reply is on its way;
    // it stays empty if the reply fails.
    SetFills(StaminaBars, 0.0f);
    // Unreadable properties leave both bars empty: there is no maximum to measure against.
    SetFills(HealthBars, properties
                             ? HippoFigures::HealthFill(*properties, data->createTime, NFT::Utility::MillisecondNow())
                             : 0.0f);
    // The stamina reply is measured against the maximum in the properties, so without them there
    // is nothing to ask for.
    if (!properties) return;
    // Owned by the server object; the reply finds the panel by its handle.
    NFT::API::Game::Instance().Game_Stamina([self = handleAs<NFT_HipposDetails>(), refresh,
                                             maximum = properties->stamina](std::optional<GameStaminaResult> reply) {
        if (NFT_HipposDetails* panel = self.get()) panel->OnStamina(refresh, maximum, std::move(reply));
    });
}

// The maximum is the one captured with the request, so the fill needs no second look at the list.
void NFT_HipposDetails::OnStamina(uint64_t refresh, int64_t maximum, std::optional<GameStaminaResult> reply) {
    if (refresh != _refresh || !reply || !reply->success) return;
    SetFills(StaminaBars, HippoFigures::StaminaFill(reply->data, maximum));
}

void NFT_HipposDetails::OnLeftBtn() {
    if (_lock) return;
    // Stops at the first hippo; a press at index 0 redraws the same one and asks for its stamina
    // again.
    _curIndex = std::max(_curIndex - 1, 0);
    RefreshInfo();
}

void NFT_HipposDetails::OnRightBtn() {
    // An empty list has to be caught here, since the clamp below would set the index to -1. With 5
    // hippos it stops at 4.
    if (_lock || !_datas || _datas->empty()) return;
    _curIndex = std::min(_curIndex + 1, static_cast<int32_t>(_datas->size()) - 1);
    RefreshInfo();
}

void NFT_HipposDetails::OnUseBtn() {
    const NFTSData* data = Current();
    if (_lock || !data) return;
    _lock = true;
    // Copied, because data points into the list and SetDatas may replace that before the reply
    // arrives.
    const std::string id = data->ID();
    // Owned by the server object; the reply finds the panel by its handle.
    NFT::API::Game::Instance().Game_SetUsingHippo(
        id, [self = handleAs<NFT_HipposDetails>(), id](std::optional<GameSetUsingHippoResult> reply) {
            if (NFT_HipposDetails* panel = self.get()) panel->OnSetUsingHippo(id, std::move(reply));
        });
}

void NFT_HipposDetails::OnSetUsingHippo(const std::string& id, std::optional<GameSetUsingHippoResult> reply) {
    // Released before the reply is judged, so a failed or missing one leaves the buttons usable
    // for another try.
    _lock = false;
    if (!reply || !reply->success) return;
    _usedid = id;
    // Redrawing with the new id hides the use button on this hippo; the roster is then told the
    // same id so that both agree.
    RefreshInfo();
    UIRoot* root = UIRoot::Instance();
    if (NFT_HipposList* roster = root ? root->FindUI<NFT_HipposList>() : nullptr) roster->RefreshInfo(id);
}

void NFT_HipposDetails::OnGainMoreBtn() {
    const NFTSData* data = Current();
    // For a hippo of type 0 the press does nothing.
    if (_lock || !data || data->type == 0) return;
    BrowserLink::Open(NFTConfig::Instance().discord);
}

void NFT_HipposDetails::OnUpBtn() { NFT_QuestionMarkTips::ShowTips("TIPS", "coming soon...", false); }

void NFT_HipposDetails::OnHealthBtn() { HubPanels::Open("HealthBtns", "NFT_Renew"); }

void NFT_HipposDetails::OnStaminaBtn() { HubPanels::Open("StaminaBtns", "NFT_BuyStamina"); }
