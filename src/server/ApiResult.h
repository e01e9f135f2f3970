#pragma once
#include <optional>
#include <string>

#include "engine/json/Field.h"

// The envelope of every server reply; only the type of `data` differs between operations.
// Text, object and list payloads are optional (none when absent), numbers default to 0.
template <class Data>
struct ApiResult {
    std::optional<std::string> code;
    Data data{};
    std::optional<std::string> msg;
    bool success = false;

    static constexpr auto Fields() {
        namespace json = engine::json;
        return json::Fields(json::Field("code", &ApiResult::code), json::Field("data", &ApiResult::data),
                            json::Field("msg", &ApiResult::msg), json::Field("success", &ApiResult::success));
    }
};
