#pragma once
// A hippo NFT as kept by the server and as sent in `nfts:myHippos`.
#include <nlohmann/json.hpp>

#include <cstdint>
#include <optional>
#include <string>

namespace devserver {

constexpr std::int64_t kMsPerDay = 24LL * 3600 * 1000;

struct Hippo {
    std::int64_t id = 0;
    std::int64_t userId = 0;
    std::string name;
    std::int64_t level = 1;
    std::int64_t quality = 0;
    std::int64_t category = 1;
    std::int64_t type = 0;
    std::string image;
    std::string description;
    std::int64_t nftId = 0;
    std::optional<std::string> tokenAddress;
    std::int64_t mintTime = 0;
    std::optional<std::string> personalized;
    std::int64_t efficiencyLow = 5;
    std::int64_t efficiencyHigh = 15;
    std::int64_t health = 30;  // days of life
    std::int64_t staminaMax = 10;
    std::int64_t stamina = 10;
    std::int64_t healthStart = -1;
    std::int64_t createTime = 0;
    std::string avatar;
    // Sent instead of the properties worked out from the fields (`ctl hippo ... --properties-text`),
    // so a client can be shown a malformed record; the game rules still use the fields.
    std::optional<std::string> propertiesOverride;

    // The identity the client uses: the token address when there is one, else the id in decimal.
    std::string identity() const { return tokenAddress ? *tokenAddress : std::to_string(id); }
    // Health has run out once the days since healthStart (or creation) reach `health`.
    bool healthRunOut(std::int64_t now) const;
    std::string propertiesText() const;
    nlohmann::ordered_json toJson() const;
};

}  // namespace devserver
