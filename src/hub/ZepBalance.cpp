#include "hub/ZepBalance.h"

#include <charconv>

#include "engine/core/Log.h"
#include "engine/json/NumberFormat.h"

std::optional<float> ZepBalance::Find(const std::optional<WithdrawAssetsBalanceResult>& reply) {
    if (!reply || !reply->success || !reply->data) return std::nullopt;
    for (const WithdrawAssetsBalanceData& entry : *reply->data) {
        if (entry.assetsType != kAsset) continue;
        const std::string text = entry.balance.value_or("");
        std::optional<float> balance = Parse(text);
        if (!balance) engine::Log::Error("assets:balance: the ZEP balance \"" + text + "\" is not a number");
        return balance;
    }
    return std::nullopt;
}

std::optional<float> ZepBalance::Parse(std::string_view text) {
    // from_chars takes no plus sign; the server's number texts may carry one.
    if (text.starts_with('+')) text.remove_prefix(1);
    float value = 0.0f;
    const char* end = text.data() + text.size();
    const auto [stop, error] = std::from_chars(text.data(), end, value, std::chars_format::general);
    if (text.empty() || error != std::errc() || stop != end) return std::nullopt;
    return value;
}

std::string ZepBalance::DollarText(float balance) { return engine::FormatFixed(balance / kUnitsPerDollar, 3); }

std::string ZepBalance::RewardLine(float balance) {
    return engine::FormatGeneral(balance) + "=$" + DollarText(balance);
}
