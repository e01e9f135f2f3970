#pragma once
#include <string>

#include "frame/Singleton.h"
#include "server/ApiOperation.h"
#include "server/api/OtherRecords.h"

namespace NFT::API {

// The server check's group: whether the service runs and which client versions may play.
class Other : public Singleton<Other> {
public:
    static std::string Server_Status_Url();

    void Server_Status(Callback<ServerStatusResult> callback, engine::Component* owner = nullptr);
};

}  // namespace NFT::API
