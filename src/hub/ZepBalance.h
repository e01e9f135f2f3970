#pragma once
#include <optional>
#include <string>
#include <string_view>

#include "engine/text/Decimal.h"
#include "server/api/WithdrawRecords.h"

// The player's ZEP on the game account, as the hub and the result screen show it: the first "ZEP"
// entry of an assets:balance reply, its balance text read exactly; its dollar value is a
// ten-thousandth of it. Texts are in the device's number format.
struct ZepBalance {
    static constexpr std::string_view kAsset = "ZEP";
    // 10000 ZEP make a dollar.
    static constexpr int kDollarPowerOfTen = 4;

    // The balance of a present and successful reply's ZEP entry; none without one, and none (with a
    // log line) when its balance text is not a number.
    [[nodiscard]] static std::optional<engine::Decimal> Find(const std::optional<WithdrawAssetsBalanceResult>& reply);
    // The dollar value with three decimals, rounded half away from zero: "12.346" for 123456.
    [[nodiscard]] static std::string DollarText(const engine::Decimal& balance);
    // The balance with every digit it has (no exponent, no trailing zeros), "=$" and its dollar
    // value: "123456=$12.346".
    [[nodiscard]] static std::string RewardLine(const engine::Decimal& balance);
};
