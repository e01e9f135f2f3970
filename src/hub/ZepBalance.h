#pragma once
#include <optional>
#include <string>
#include <string_view>

#include "server/api/WithdrawRecords.h"

// The player's ZEP on the game account, as the hub and the result screen show it: the first "ZEP"
// entry of an assets:balance reply, its balance text read as a single-precision number; its dollar
// value is a ten-thousandth of it.
struct ZepBalance {
    static constexpr std::string_view kAsset = "ZEP";
    static constexpr float kUnitsPerDollar = 10000.0f;

    // The balance of a present and successful reply's ZEP entry; none without one, and none (with a
    // log line) when its balance text is not a number.
    [[nodiscard]] static std::optional<float> Find(const std::optional<WithdrawAssetsBalanceResult>& reply);
    // A number text as the server writes amounts ("123456", "3.25", "1.5E+07"); none for anything else.
    [[nodiscard]] static std::optional<float> Parse(std::string_view text);
    // The dollar value with three decimals: "12.346" for 123456.
    [[nodiscard]] static std::string DollarText(float balance);
    // The balance in the general format, "=$" and its dollar value: "123456=$12.346".
    [[nodiscard]] static std::string RewardLine(float balance);
};
