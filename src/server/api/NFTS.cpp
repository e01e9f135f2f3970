/*
 * Asks for the player's hippos with a GET without fields; the reply's `data` is an optional list
 * of hippo records.
 */
#include "server/api/NFTS.h"

#include "server/NFTConfig.h"

namespace NFT::API {

std::string NFTS::NFTS_MyHippos_URL() { return NFTConfig::RootUrl() + "nfts:myHippos"; }

void NFTS::NFTS_MyHippos(Callback<NFTSMyHipposResult> callback, engine::Component* owner) {
    RunOperation<NFTSMyHipposResult>({engine::HttpRequest::Method::Get, NFTS_MyHippos_URL(), std::nullopt},
                                     std::move(callback), owner);
}

}  // namespace NFT::API
