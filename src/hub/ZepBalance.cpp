/*
 * Reads the ZEP balance out of a server reply and turns it into the texts shown to the player.
 */
#include "hub/ZepBalance.h"

#include "engine/core/Log.h"
#include "frame/NumberText.h"

std::optional<engine::Decimal> ZepBalance::Find(const std::optional<WithdrawAssetsBalanceResult>& reply) {
    if (!reply || !reply->success || !reply->data) return std::nullopt;
    for (const WithdrawAssetsBalanceData& entry : *reply->data) {
        if (entry.assetsType != kAsset) continue;
        const std::string text = entry.balance.value_or("");
        std::optional<engine::Decimal> balance = engine::Decimal::Parse(text);
        if (!balance) engine::Log::Error("assets:balance: the ZEP balance \"" + text + "\" is not a number");
        // Ends the search even when the text could not be read: a later ZEP entry is not tried.
        return balance;
    }
    return std::nullopt;
}

std::string ZepBalance::DollarText(const engine::Decimal& balance) {
    // Small balances show the rounding: 5 ZEP are 0.0005 dollars and give 0.001, while 4 ZEP give
    // 0.000.
    return NumberText::Fixed(balance.DividedByPowerOfTen(kDollarPowerOfTen), 3);
}

std::string ZepBalance::RewardLine(const engine::Decimal& balance) {
    return NumberText::General(balance) + "=$" + DollarText(balance);
}
