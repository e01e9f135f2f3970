/*
 * Holds a hippo's personal avatar and token id; NFTSData reads it from a JSON text of its own.
 */
#pragma once
#include <cstdint>
#include <optional>
#include <string>

#include "engine/json/Field.h"

struct HipposPersonalized {
    std::optional<std::string> avatar;
    /* 0 counts as no token id when NFTSData builds the displayed name. */
    int64_t tokenId = 0;

    static constexpr auto Fields() {
        namespace json = engine::json;
        return json::Fields(json::Field("avatar", &HipposPersonalized::avatar),
                            json::Field("tokenId", &HipposPersonalized::tokenId));
    }
};
