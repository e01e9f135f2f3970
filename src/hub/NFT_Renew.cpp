/*
 * Adds the card of the hippo in use to the potion panel, whose base class does the buying. Show
 * asks for the id in use, then for the player's hippos, and the entry with that id fills the card.
 * Until then, or if a reply fails, the card keeps its content.
 */
#include "hub/NFT_Renew.h"

#include <utility>

#include "engine/core/Guarded.h"
#include "engine/core/Log.h"
#include "server/api/Game.h"
#include "server/api/NFTS.h"

void NFT_Renew::Awake() {
    if (RenewBtn) RenewBtn->onClick.AddListener(this, &NFT_Renew::OnRenewBtn);
    if (CloseBtn) CloseBtn->onClick.AddListener(this, &NFT_Renew::Close);
}

void NFT_Renew::Show() {
    PotionPanel::Show();
    NFT::API::Game::Instance().Game_GetUsingHippo(engine::Guarded(this, &NFT_Renew::OnUsingHippo), this);
}

void NFT_Renew::OnUsingHippo(std::optional<GameGetUsingHippoResult> reply) {
    if (!reply) return;
    // A reply without an id searches for an empty one.
    NFT::API::NFTS::Instance().NFTS_MyHippos(
        [self = handleAs<NFT_Renew>(), usedid = reply->data.value_or("")](std::optional<NFTSMyHipposResult> hippos) {
            NFT_Renew* panel = self.get();
            if (panel && panel->isActiveAndEnabled()) panel->OnHippos(usedid, std::move(hippos));
        },
        this);
}

void NFT_Renew::OnHippos(const std::string& usedid, std::optional<NFTSMyHipposResult> reply) {
    if (!reply || !reply->success || !reply->data || !Hippo) return;
    for (const NFTSData& hippo : *reply->data) {
        if (hippo.ID() != usedid) continue;
        Hippo->SetData(hippo);
        return;
    }
    // Also reached when the list is empty.
    engine::Log::Info("NFT_Renew: the hippo in use \"" + usedid + "\" is not among the player's hippos");
}
