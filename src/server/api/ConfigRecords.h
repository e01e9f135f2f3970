/*
 * Describes the replies to the configuration requests. Each record lists its JSON keys beside its
 * members, and optional members keep an absent value apart from an empty one.
 */
#pragma once
#include <optional>
#include <string>

#include "engine/json/Field.h"
#include "server/ApiResult.h"

// Picture bases; a picture's URL is the base, "/", and its file name.
struct Images {
    std::optional<std::string> hippo;
    std::optional<std::string> props;

    // Pairs each JSON key with its member; a new member needs its own entry here.
    static constexpr auto Fields() {
        namespace json = engine::json;
        return json::Fields(json::Field("hippo", &Images::hippo), json::Field("props", &Images::props));
    }
};

struct ConfigSysResourcesData {
    std::optional<Images> images;

    static constexpr auto Fields() {
        return engine::json::Fields(engine::json::Field("images", &ConfigSysResourcesData::images));
    }
};

using ConfigSysResourcesResult = ApiResult<std::optional<ConfigSysResourcesData>>;
using ConfigGameVpnConfigResult = ApiResult<std::optional<std::string>>;
