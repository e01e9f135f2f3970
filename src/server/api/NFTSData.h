#pragma once
#include <cstdint>
#include <optional>
#include <string>
#include <vector>

#include "engine/json/Field.h"
#include "server/ApiResult.h"
#include "server/api/HipposPersonalized.h"
#include "server/api/HipposProperties.h"

// One of the player's hippos. `personalized` and `properties` are JSON texts read on first use.
struct NFTSData {
    int64_t id = 0;
    std::optional<std::string> name;
    int64_t level = 0;
    int64_t quality = -1;
    int64_t category = 0;
    int64_t type = -1;
    std::optional<std::string> image;
    std::optional<std::string> description;
    int64_t balance = 0;
    int32_t nftId = 0;
    std::optional<std::string> tokenAddress;
    int64_t mintTime = 0;
    std::optional<std::string> personalized;
    std::optional<std::string> properties;
    int64_t createTime = -1;
    std::optional<std::string> avatar;

    static constexpr auto Fields() {
        namespace json = engine::json;
        using D = NFTSData;
        return json::Fields(json::Field("id", &D::id), json::Field("name", &D::name), json::Field("level", &D::level),
                            json::Field("quality", &D::quality), json::Field("category", &D::category),
                            json::Field("type", &D::type), json::Field("image", &D::image),
                            json::Field("description", &D::description), json::Field("balance", &D::balance),
                            json::Field("nftId", &D::nftId), json::Field("tokenAddress", &D::tokenAddress),
                            json::Field("mintTime", &D::mintTime), json::Field("personalized", &D::personalized),
                            json::Field("properties", &D::properties), json::Field("createTime", &D::createTime),
                            json::Field("avatar", &D::avatar));
    }

    // The hippo's identity: the token address when present (even empty), else `id` in decimal.
    std::string ID() const;
    // "#" and the personalised token id, else `nftId`, else `id` (the first that is not 0).
    std::string IDName() const;
    // "free" ... "mythology" for quality 0 to 6, "?" otherwise.
    std::string QualityName() const;

    // Read lazily from `personalized` / `properties`; none (and nothing held) when absent or unreadable.
    const std::optional<::HipposPersonalized>& HipposPersonalized() const;
    // Holds the record and writes its JSON text into `personalized`.
    void SetHipposPersonalized(const ::HipposPersonalized& value);
    const std::optional<::HipposProperties>& HipposProperties() const;

private:
    mutable std::optional<::HipposPersonalized> _personalized;
    mutable std::optional<::HipposProperties> _properties;
};

using NFTSMyHipposResult = ApiResult<std::optional<std::vector<NFTSData>>>;
