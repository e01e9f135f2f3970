/*
 * Sends the game-account requests: balances, exchange, fees, withdrawals and their records. Each
 * method pairs its URL helper with GET for look-ups or POST for changes and hands the callback and
 * owner to RunOperation. No success step is added, so the caller's callback is the place to act on
 * a reply. The two record calls share JoinIds, which packs their list into one field.
 */
#include "server/api/Withdraw.h"

#include "server/NFTConfig.h"

namespace NFT::API {

using Method = engine::HttpRequest::Method;

// Action names use two prefixes, "assets:" for balance and exchange and "withdraw:" for the rest.
// They follow the root directly, so any separator has to be part of the root.
std::string Withdraw::Withdraw_AssetsBalance_URL() { return NFTConfig::RootUrl() + "assets:balance"; }
std::string Withdraw::Withdraw_AssetsExchangeRate_URL() { return NFTConfig::RootUrl() + "assets:exchangeRate"; }
std::string Withdraw::Withdraw_AssetsExchange_URL() { return NFTConfig::RootUrl() + "assets:exchange"; }
std::string Withdraw::Withdraw_QueryFee_URL() { return NFTConfig::RootUrl() + "withdraw:queryFee"; }
std::string Withdraw::Withdraw_Apply_URL() { return NFTConfig::RootUrl() + "withdraw:apply"; }
std::string Withdraw::Withdraw_UserRecords_URL() { return NFTConfig::RootUrl() + "withdraw:userRecords"; }
std::string Withdraw::Withdraw_UpdateUnread_URL() { return NFTConfig::RootUrl() + "withdraw:updateUnread"; }

// Ids are joined without escaping, so none may contain a comma.
std::string Withdraw::JoinIds(const std::vector<std::string>& ids) {
    std::string joined;
    for (size_t i = 0; i < ids.size(); ++i) {
        joined += ids[i];
        // Puts a comma after each id but the last: "7", "9", "12" become "7,9,12", and a single id
        // gets none.
        if (i + 1 < ids.size()) joined += ",";
    }
    return joined;
}

void Withdraw::Withdraw_AssetsBalance(Callback<WithdrawAssetsBalanceResult> callback, engine::Component* owner) {
    RunOperation<WithdrawAssetsBalanceResult>({Method::Get, Withdraw_AssetsBalance_URL(), std::nullopt},
                                              std::move(callback), owner);
}

void Withdraw::Withdraw_AssetsExchangeRate(const std::string& from, const std::string& to,
                                           Callback<WithdrawAssetsExchangeRateResult> callback,
                                           engine::Component* owner) {
    RunOperation<WithdrawAssetsExchangeRateResult>(
        {Method::Get, Withdraw_AssetsExchangeRate_URL(), engine::HttpFields{{"from", from}, {"to", to}}},
        std::move(callback), owner);
}

// All three values are strings and go out unchecked, so a wrong order of from, amount and to
// compiles and is sent as given.
void Withdraw::Withdraw_AssetsExchange(const std::string& from, const std::string& amount, const std::string& to,
                                       Callback<WithdrawAssetsExchangeResult> callback, engine::Component* owner) {
    engine::HttpFields datas{{"from", from}, {"amount", amount}, {"to", to}};
    RunOperation<WithdrawAssetsExchangeResult>({Method::Post, Withdraw_AssetsExchange_URL(), std::move(datas)},
                                               std::move(callback), owner);
}

// Takes the same asset and amount as Withdraw_Apply, so the fee can be asked for before applying.
void Withdraw::Withdraw_QueryFee(const std::string& asset, const std::string& amount,
                                 Callback<WithdrawQueryFeeResult> callback, engine::Component* owner) {
    RunOperation<WithdrawQueryFeeResult>(
        {Method::Get, Withdraw_QueryFee_URL(), engine::HttpFields{{"asset", asset}, {"amount", amount}}},
        std::move(callback), owner);
}

void Withdraw::Withdraw_Apply(const std::string& asset, const std::string& amount,
                              Callback<WithdrawApplyResult> callback, engine::Component* owner) {
    RunOperation<WithdrawApplyResult>(
        {Method::Post, Withdraw_Apply_URL(), engine::HttpFields{{"asset", asset}, {"amount", amount}}},
        std::move(callback), owner);
}

// An empty list still sends the ids field, with empty text, rather than leaving it out.
void Withdraw::Withdraw_UserRecords(const std::vector<std::string>& ids, Callback<WithdrawUserRecordsResult> callback,
                                    engine::Component* owner) {
    RunOperation<WithdrawUserRecordsResult>(
        {Method::Get, Withdraw_UserRecords_URL(), engine::HttpFields{{"ids", JoinIds(ids)}}}, std::move(callback),
        owner);
}

void Withdraw::Withdraw_UpdateUnread(const std::vector<std::string>& ids, Callback<WithdrawUpdateUnreadResult> callback,
                                     engine::Component* owner) {
    RunOperation<WithdrawUpdateUnreadResult>(
        {Method::Post, Withdraw_UpdateUnread_URL(), engine::HttpFields{{"ids", JoinIds(ids)}}}, std::move(callback),
        owner);
}

}  // namespace NFT::API
