/*
 * Holds a hippo's earning and condition figures, which NFTSData reads on first use from a JSON
 * text inside the hippo's record.
 */
#pragma once
#include <cstdint>
#include <optional>
#include <vector>

#include "engine/json/Field.h"

struct HipposProperties {
    // Lowest and highest earning efficiency.
    std::optional<std::vector<int64_t>> efficiency;
    int64_t health = 0;
    int64_t stamina = 0;
    // Starts at -1, unlike its neighbours, so a value never filled in differs from 0.
    int64_t healthStart = -1;

    static constexpr auto Fields() {
        namespace json = engine::json;
        return json::Fields(json::Field("efficiency", &HipposProperties::efficiency),
                            json::Field("health", &HipposProperties::health),
                            json::Field("stamina", &HipposProperties::stamina),
                            json::Field("healthStart", &HipposProperties::healthStart));
    }
};
