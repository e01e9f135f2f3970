/*
 * Works out from a hippo's own fields whether its life has ended and how it looks as JSON, without
 * touching storage.
 */
#include "Hippo.h"

namespace devserver {

bool Hippo::healthRunOut(std::int64_t now) const {
    // A start of -1 means no separate start is set, so life counts from creation. With health 30
    // the result turns true exactly 2,592,000,000 ms after the start.
    const std::int64_t start = healthStart != -1 ? healthStart : createTime;
    return now - start >= health * kMsPerDay;
}

std::string Hippo::propertiesText() const {
    if (propertiesOverride) {
        return *propertiesOverride;
    }
    nlohmann::ordered_json properties;
    properties["efficiency"] = {efficiencyLow, efficiencyHigh};
    properties["health"] = health;
    properties["stamina"] = staminaMax;
    properties["healthStart"] = healthStart;
    return properties.dump();
}

nlohmann::ordered_json Hippo::toJson() const {
    nlohmann::ordered_json out;
    out["id"] = id;
    out["name"] = name;
    out["level"] = level;
    out["quality"] = quality;
    out["category"] = category;
    out["type"] = type;
    out["image"] = image;
    out["description"] = description;
    out["balance"] = 0;
    out["nftId"] = nftId;
    if (tokenAddress) {
        out["tokenAddress"] = *tokenAddress;
    }
    out["mintTime"] = mintTime;
    if (personalized) {
        out["personalized"] = *personalized;
    }
    // Goes out as a string that itself holds JSON, not as a nested object, which is why an
    // override may be malformed.
    out["properties"] = propertiesText();
    out["createTime"] = createTime;
    out["avatar"] = avatar;
    return out;
}

}  // namespace devserver
