/*
 * Fetches the roster in two chained requests, the id of the hippo in use and then the player's
 * hippos, and builds a row for each hippo. The old rows go when the first request starts, so the
 * panel stays empty if a reply is unusable. The list is kept in `_datas`, which lets RefreshInfo
 * build again for another id without a request.
 */
#include "hub/NFT_HipposList.h"

#include <memory>
#include <utility>
#include <vector>

#include "engine/core/Guarded.h"
#include "engine/core/Log.h"
#include "engine/core/Object.h"
#include "engine/core/Scene.h"
#include "server/api/Game.h"
#include "server/api/NFTS.h"

void NFT_HipposList::Awake() {
    if (CloseBtn) CloseBtn->onClick.AddListener(this, &NFT_HipposList::Close);
}

void NFT_HipposList::Show() {
    UIInterface::Show();
    RefreshAbilityList();
}

void NFT_HipposList::ClearRows() {
    _rows.Clear();
    engine::Object* root = AbilityListRoot.get();
    if (!root) return;
    const engine::Object* rowTemplate = AbilityListTemplate ? &AbilityListTemplate->gameObject() : nullptr;
    // Counting up works because Destroy leaves the child in place until the end of the frame.
    for (size_t i = 0; i < root->childCount(); ++i) {
        engine::Object* row = root->child(i);
        // The template survives even if it sits in the container; a second clear in one frame
        // meets rows already marked.
        if (row == rowTemplate || row->pendingDestroy()) continue;
        // Out of layout and hit tests at once; gone at the end of the frame.
        row->SetActive(false);
        row->scene().Destroy(row);
    }
}

void NFT_HipposList::RefreshAbilityList() {
    ClearRows();
    NFT::API::Game::Instance().Game_GetUsingHippo(engine::Guarded(this, &NFT_HipposList::OnUsingHippo), this);
}

void NFT_HipposList::OnUsingHippo(std::optional<GameGetUsingHippoResult> reply) {
    if (!reply) return;
    NFT::API::NFTS::Instance().NFTS_MyHippos(
        [self = handleAs<NFT_HipposList>(),
         usedid = reply->data.value_or("")](std::optional<NFTSMyHipposResult> hippos) {
            NFT_HipposList* roster = self.get();
            // A reply that arrives after the panel was hidden or destroyed is dropped.
            if (roster && roster->isActiveAndEnabled()) roster->OnHippos(usedid, std::move(hippos));
        },
        this);
}

void NFT_HipposList::OnHippos(const std::string& usedid, std::optional<NFTSMyHipposResult> reply) {
    if (!reply || !reply->success || !reply->data) return;
    // A refresh swaps in a new vector and never alters one that is already shared.
    _datas = std::make_shared<const std::vector<NFTSData>>(std::move(*reply->data));
    if (_datas->empty()) engine::Log::Info("NFT_HipposList: the player has no hippos");
    Build(usedid);
}

void NFT_HipposList::RefreshInfo(const std::string& usedid) {
    // With nothing kept, the rows stay as they are.
    if (!_datas || _datas->empty()) return;
    ClearRows();
    Build(usedid);
}

void NFT_HipposList::Build(const std::string& usedid) {
    if (!AbilityListTemplate || !AbilityListRoot) {
        engine::Log::Error("NFT_HipposList: no row template or no row container");
        return;
    }
    _rows = engine::RowList(AbilityListTemplate->gameObject().handle(), AbilityListRoot);
    // This copy keeps the list alive through the loop, even if `_datas` is replaced meanwhile.
    const HippoDatas datas = _datas;
    (void)_rows.Build(datas->size(), [&datas, &usedid](engine::Object& row, size_t index) {
        if (NFT_HipposItem* item = row.GetComponent<NFT_HipposItem>())
            item->SetData(static_cast<int32_t>(index), datas, usedid);
    });
}
