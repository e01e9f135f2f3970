// server:status, sys:resourcesUrls, game:vpnConfig
#include "Api.h"
#include "Codes.h"

#include <algorithm>
#include <cctype>

namespace devserver {

namespace {

Reply serverStatus(Context& ctx) {
    const ServiceState state = ctx.s.meta.read();
    Json data;
    data["status"] = state.status;
    data["version"] = state.version;
    data["forceUpdateMinVersion"] = state.forceUpdateMinVersion;
    return Reply::ok(std::move(data));
}

Reply resourcesUrls(Context& ctx) {
    Json images;
    images["hippo"] = ctx.s.hippoPictureBase;
    images["props"] = ctx.s.propsPictureBase;
    Json data;
    data["images"] = std::move(images);
    return Reply::ok(std::move(data));
}

// Accepts letters, digits, '_', '-' and '.', and rejects the empty key. The lambda takes unsigned
// char because std::isalnum is undefined for the negative values that a plain char can hold.
bool isConfigKey(const std::string& key) {
    return !key.empty() && std::all_of(key.begin(), key.end(), [](unsigned char c) {
        return std::isalnum(c) || c == '_' || c == '-' || c == '.';
    });
}

Reply vpnConfig(Context& ctx) {
    const auto key = ctx.param("key", 64);
    if (!key || !isConfigKey(*key)) {
        return Reply::missing("key");
    }
    // The fixed prefix keeps a request within the meta entries that start with "vpnConfig.": key
    // "eu.1" reads "vpnConfig.eu.1". A key without an entry is answered with an empty string, not
    // with a refusal.
    return Reply::ok(ctx.s.meta.get("vpnConfig." + *key).value_or(""));
}

}  // namespace

std::vector<Route> systemRoutes() {
    return {
        {"server:status", Method::Get, false, serverStatus},
        {"sys:resourcesUrls", Method::Get, true, resourcesUrls},
        {"game:vpnConfig", Method::Get, true, vpnConfig},
    };
}

}  // namespace devserver
