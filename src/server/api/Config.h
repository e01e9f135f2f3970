/*
 * Declares the configuration requests, whose replies reach the caller through a callback typed by
 * the record expected.
 */
#pragma once
#include <string>

#include "frame/Singleton.h"
#include "server/ApiOperation.h"
#include "server/api/ConfigRecords.h"

namespace NFT::API {

class Config : public Singleton<Config> {
public:
    static std::string Config_SysResources_Urls();
    static std::string Config_GameVpnConfig_Urls();

    // The picture bases of hippos and avatars.
    void Config_SysResources(Callback<ConfigSysResourcesResult> callback, engine::Component* owner = nullptr);
    // Sends `key` with the request; the reply's `data` is a plain text, not a nested record.
    void Config_GameVpnConfig(const std::string& key, Callback<ConfigGameVpnConfigResult> callback,
                              engine::Component* owner = nullptr);
};

}  // namespace NFT::API
