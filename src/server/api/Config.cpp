/*
 * Builds the addresses of the two configuration requests and sends them as GETs through the shared
 * operation runner. The root URL is asked for on each call, so no address is kept here.
 */
#include "server/api/Config.h"

#include "server/NFTConfig.h"

namespace NFT::API {

using Method = engine::HttpRequest::Method;

std::string Config::Config_SysResources_Urls() { return NFTConfig::RootUrl() + "sys:resourcesUrls"; }
std::string Config::Config_GameVpnConfig_Urls() { return NFTConfig::RootUrl() + "game:vpnConfig"; }

void Config::Config_SysResources(Callback<ConfigSysResourcesResult> callback, engine::Component* owner) {
    RunOperation<ConfigSysResourcesResult>({Method::Get, Config_SysResources_Urls(), std::nullopt}, std::move(callback),
                                           owner);
}

// The key goes out as the single field "key"; the result type chosen here decides how the reply is
// read.
void Config::Config_GameVpnConfig(const std::string& key, Callback<ConfigGameVpnConfigResult> callback,
                                  engine::Component* owner) {
    RunOperation<ConfigGameVpnConfigResult>(
        {Method::Get, Config_GameVpnConfig_Urls(), engine::HttpFields{{"key", key}}}, std::move(callback), owner);
}

}  // namespace NFT::API
