/*
 * Declares the request for the player's hippos, with its address open to callers as well.
 */
#pragma once
#include <string>

#include "frame/Singleton.h"
#include "server/ApiOperation.h"
#include "server/api/NFTSData.h"

namespace NFT::API {

// The player's hippos.
class NFTS : public Singleton<NFTS> {
public:
    static std::string NFTS_MyHippos_URL();

    void NFTS_MyHippos(Callback<NFTSMyHipposResult> callback, engine::Component* owner = nullptr);
};

}  // namespace NFT::API
