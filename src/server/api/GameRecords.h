#pragma once
#include <cstdint>
#include <optional>
#include <string>

#include "server/ApiResult.h"

// `data` is the ID of the hippo in use.
using GameGetUsingHippoResult = ApiResult<std::optional<std::string>>;
using GameSetUsingHippoResult = ApiResult<std::optional<std::string>>;
// `data` is the ZEP earned by the cleared level.
using GameEarnedCalculationResult = ApiResult<int64_t>;
using GameStaminaResult = ApiResult<int64_t>;
