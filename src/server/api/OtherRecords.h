/*
 * Describes the status reply that the startup check judges: the service's state and two version
 * numbers.
 */
#pragma once
#include <cstdint>
#include <optional>
#include <string>

#include "engine/json/Field.h"
#include "server/ApiResult.h"

struct ServerStatusData {
    /* ServerCheck::Judge matches "stop" exactly, so case and spacing count. */
    std::optional<std::string> status;
    int64_t version = 0;
    /* Stays 0 unless the reply sets it. */
    int64_t forceUpdateMinVersion = 0;

    static constexpr auto Fields() {
        namespace json = engine::json;
        return json::Fields(json::Field("status", &ServerStatusData::status),
                            json::Field("version", &ServerStatusData::version),
                            json::Field("forceUpdateMinVersion", &ServerStatusData::forceUpdateMinVersion));
    }
};

using ServerStatusResult = ApiResult<std::optional<ServerStatusData>>;
