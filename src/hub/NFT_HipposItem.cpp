/*
 * Shows one entry of the roster's list and handles its two buttons. The row keeps the list and its
 * index, not just the hippo, because the details panel takes both for paging. A choice goes from
 * OnUseBtn to the server and back to OnSetUsingHippo, which passes the new id to the roster and
 * refreshes the hub.
 */
#include "hub/NFT_HipposItem.h"

#include <utility>

#include "engine/core/Object.h"
#include "frame/UIRoot.h"
#include "hub/NFT_HipposDetails.h"
#include "hub/NFT_HipposList.h"
#include "hub/NFT_Main.h"
#include "server/api/Game.h"

void NFT_HipposItem::Awake() {
    if (UseBtn) UseBtn->onClick.AddListener(this, &NFT_HipposItem::OnUseBtn);
    if (DetailsBtn) DetailsBtn->onClick.AddListener(this, &NFT_HipposItem::OnDetailsBtn);
}

// Null for a missing list or an index outside it, so callers need a single test.
const NFTSData* NFT_HipposItem::Current() const {
    if (!_datas || _curIndex < 0 || static_cast<size_t>(_curIndex) >= _datas->size()) return nullptr;
    return &(*_datas)[static_cast<size_t>(_curIndex)];
}

void NFT_HipposItem::SetData(int32_t index, HippoDatas datas, std::string usedid) {
    _curIndex = index;
    _datas = std::move(datas);
    _usedid = std::move(usedid);
    const NFTSData* data = Current();
    if (!data) return;
    // The card is filled only while the row is active in the hierarchy, so activate the row before
    // calling this.
    if (gameObject().activeInHierarchy() && Hippo) Hippo->SetData(*data);
    if (UseBtn) UseBtn->gameObject().SetActive(_usedid != data->ID());
}

void NFT_HipposItem::OnUseBtn() {
    const NFTSData* data = Current();
    if (_lock || !data) return;
    _lock = true;
    const std::string id = data->ID();
    NFT::API::Game::Instance().Game_SetUsingHippo(
        id,
        [self = handleAs<NFT_HipposItem>(), id](std::optional<GameSetUsingHippoResult> reply) {
            if (NFT_HipposItem* row = self.get()) row->OnSetUsingHippo(id, std::move(reply));
        },
        this);
}

void NFT_HipposItem::OnSetUsingHippo(const std::string& id, std::optional<GameSetUsingHippoResult> reply) {
    // Released for a failed reply too, so the player can choose again.
    _lock = false;
    if (!reply || !reply->success) return;
    _usedid = id;
    UIRoot* root = UIRoot::Instance();
    // Rebuilding the roster destroys this row too (at the end of the frame).
    if (NFT_HipposList* roster = root ? root->FindUI<NFT_HipposList>() : nullptr) roster->RefreshInfo(id);
    // Reached only after a successful change; an inactive hub is left as it is.
    NFT_Main* hub = NFT_Main::Instance();
    if (hub && hub->isActiveAndEnabled()) hub->RefreshEnergyBtn();
}

void NFT_HipposItem::OnDetailsBtn() {
    UIRoot* root = UIRoot::Instance();
    // While a choice is pending, _usedid may be about to change, and the details would start with
    // the old id.
    if (_lock || !root) return;
    if (NFT_HipposDetails* details = root->OpenUI<NFT_HipposDetails>()) details->SetDatas(_curIndex, _datas, _usedid);
}
