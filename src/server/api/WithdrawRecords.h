/*
 * Describes the replies to the game-account calls, with a Fields() table in each struct tying
 * members to JSON names. Amounts do not share one type: balances, fees and listed withdrawals hold
 * text, while the reply to an application holds an integer. ApiResult wraps an optional for all
 * but the unread update, whose data is a bare number, so callers of the others check for data
 * before use.
 */
#pragma once
#include <cstdint>
#include <optional>
#include <string>
#include <vector>

#include "engine/json/Field.h"
#include "server/ApiResult.h"

// One game-account asset. Dollar value: ZEP balance / 10000, USDC its balance, others `toUsd`.
struct WithdrawAssetsBalanceData {
    // The start values differ: assetsType and icon start with no value, the four amounts with
    // empty text. An amount that has a value may therefore still be empty, so check for that
    // before turning it into a number.
    std::optional<std::string> assetsType;
    std::optional<std::string> balance = std::string();
    int64_t order = 0;
    std::optional<std::string> free = std::string();
    std::optional<std::string> freeze = std::string();
    std::optional<std::string> icon;
    std::optional<std::string> toUsd = std::string();

    static constexpr auto Fields() {
        namespace json = engine::json;
        using D = WithdrawAssetsBalanceData;
        return json::Fields(json::Field("assetsType", &D::assetsType), json::Field("balance", &D::balance),
                            json::Field("order", &D::order), json::Field("free", &D::free),
                            json::Field("freeze", &D::freeze), json::Field("icon", &D::icon),
                            json::Field("toUsd", &D::toUsd));
    }
};

using WithdrawAssetsBalanceResult = ApiResult<std::optional<std::vector<WithdrawAssetsBalanceData>>>;
using WithdrawAssetsExchangeResult = ApiResult<std::optional<std::string>>;
// `data`: units of the `to` asset that one unit of the `from` asset buys, as decimal text.
using WithdrawAssetsExchangeRateResult = ApiResult<std::optional<std::string>>;

// The amount is text and comes with its own asset; read the two together.
struct WithdrawQueryFeeData {
    std::optional<std::string> amount;
    std::optional<std::string> asset;

    static constexpr auto Fields() {
        namespace json = engine::json;
        return json::Fields(json::Field("amount", &WithdrawQueryFeeData::amount),
                            json::Field("asset", &WithdrawQueryFeeData::asset));
    }
};

using WithdrawQueryFeeResult = ApiResult<std::optional<WithdrawQueryFeeData>>;

// Close to WithdrawUserRecordsData but not interchangeable with it: amount is an integer here and
// text there, and status starts at 0 here and at -1 there.
struct WithdrawApplyData {
    std::optional<std::string> withdrawId;
    int64_t userId = 0;
    int64_t withdrawTime = 0;
    int64_t amount = 0;
    std::optional<std::string> assetsType;
    int64_t status = 0;

    static constexpr auto Fields() {
        namespace json = engine::json;
        using D = WithdrawApplyData;
        return json::Fields(json::Field("withdrawId", &D::withdrawId), json::Field("userId", &D::userId),
                            json::Field("withdrawTime", &D::withdrawTime), json::Field("amount", &D::amount),
                            json::Field("assetsType", &D::assetsType), json::Field("status", &D::status));
    }
};

using WithdrawApplyResult = ApiResult<std::optional<WithdrawApplyData>>;

struct WithdrawUserRecordsData {
    std::optional<std::string> withdrawId;
    int64_t userId = 0;
    int64_t withdrawTime = 0;
    std::optional<std::string> amount;
    std::optional<std::string> assetsType;
    // This and unread start at -1, so a 0 in either is a value that was set, not the default.
    int64_t status = -1;
    int64_t unread = -1;
    std::optional<std::string> description;

    static constexpr auto Fields() {
        namespace json = engine::json;
        using D = WithdrawUserRecordsData;
        return json::Fields(json::Field("withdrawId", &D::withdrawId), json::Field("userId", &D::userId),
                            json::Field("withdrawTime", &D::withdrawTime), json::Field("amount", &D::amount),
                            json::Field("assetsType", &D::assetsType), json::Field("status", &D::status),
                            json::Field("unread", &D::unread), json::Field("description", &D::description));
    }
};

// The list is optional on its own and can be missing whatever count says, so test it before
// looping.
struct WithdrawUserRecordsList {
    int64_t count = 0;
    std::optional<std::vector<WithdrawUserRecordsData>> list;

    static constexpr auto Fields() {
        namespace json = engine::json;
        return json::Fields(json::Field("count", &WithdrawUserRecordsList::count),
                            json::Field("list", &WithdrawUserRecordsList::list));
    }
};

using WithdrawUserRecordsResult = ApiResult<std::optional<WithdrawUserRecordsList>>;
using WithdrawUpdateUnreadResult = ApiResult<int64_t>;
