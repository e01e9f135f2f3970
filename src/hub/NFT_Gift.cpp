/*
 * Fills the card through two chained requests: Show asks which hippo is in use, and its reply
 * starts a second request for the account's hippos, whose matching entry goes to the card. A
 * missing reply or no match leaves the card untouched. The claim button does not wait for this
 * chain.
 */
#include "hub/NFT_Gift.h"

#include <string>

#include "hub/NFT_SignIn.h"
#include "server/api/Game.h"
#include "server/api/NFTS.h"

void NFT_Gift::Awake() {
    if (CLAIMBtn) CLAIMBtn->onClick.AddListener(this, &NFT_Gift::OnCLAIMBtn);
}

void NFT_Gift::Show() {
    OnTopPanel::Show();
    // Owned by the server object: the reply may come after the gift has gone.
    NFT::API::Game::Instance().Game_GetUsingHippo(
        [self = handleAs<NFT_Gift>()](std::optional<GameGetUsingHippoResult> reply) {
            if (NFT_Gift* gift = self.get(); gift && gift->isActiveAndEnabled()) gift->OnUsingHippo(std::move(reply));
        });
}

void NFT_Gift::OnUsingHippo(std::optional<GameGetUsingHippoResult> reply) {
    if (!reply) return;
    const std::string inUse = reply->data.value_or("");
    NFT::API::NFTS::Instance().NFTS_MyHippos(
        [self = handleAs<NFT_Gift>(), inUse](std::optional<NFTSMyHipposResult> hippos) {
            NFT_Gift* gift = self.get();
            if (!gift || !hippos || !hippos->success || !hippos->data || !gift->Hippos) return;
            for (const NFTSData& hippo : *hippos->data) {
                if (hippo.ID() != inUse) continue;
                gift->Hippos->SetData(hippo);
                return;
            }
        },
        this);
}

void NFT_Gift::OnCLAIMBtn() {
    // The gift stays open while the sign-in offer is up, so this flag keeps a second press from
    // starting another offer; it is not reset afterwards.
    if (_closing) return;
    _closing = true;
    NFT_SignIn::TryShow([self = handleAs<NFT_Gift>()](bool) {
        if (NFT_Gift* gift = self.get()) gift->Close();
    });
}
