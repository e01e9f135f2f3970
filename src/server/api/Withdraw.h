/*
 * Declares the game-account calls, each with a static URL helper and a callback for its typed
 * reply. The class holds no data, so it does not enforce an order; asking for a rate before an
 * exchange or a fee before an application is left to the caller.
 */
#pragma once
#include <string>
#include <vector>

#include "frame/Singleton.h"
#include "server/ApiOperation.h"
#include "server/api/WithdrawRecords.h"

namespace NFT::API {

// The game account: assets, exchange, withdrawal fee, application and records.
class Withdraw : public Singleton<Withdraw> {
public:
    static std::string Withdraw_AssetsBalance_URL();
    static std::string Withdraw_AssetsExchangeRate_URL();
    static std::string Withdraw_AssetsExchange_URL();
    static std::string Withdraw_QueryFee_URL();
    static std::string Withdraw_Apply_URL();
    static std::string Withdraw_UserRecords_URL();
    static std::string Withdraw_UpdateUnread_URL();

    void Withdraw_AssetsBalance(Callback<WithdrawAssetsBalanceResult> callback, engine::Component* owner = nullptr);
    // The rate is per unit of `from`: at "0.5", ten units of `from` buy five of `to`.
    void Withdraw_AssetsExchangeRate(const std::string& from, const std::string& to,
                                     Callback<WithdrawAssetsExchangeRateResult> callback,
                                     engine::Component* owner = nullptr);
    // The parameters run from, amount, to, whereas the rate call has from and to side by side.
    void Withdraw_AssetsExchange(const std::string& from, const std::string& amount, const std::string& to,
                                 Callback<WithdrawAssetsExchangeResult> callback, engine::Component* owner = nullptr);
    void Withdraw_QueryFee(const std::string& asset, const std::string& amount,
                           Callback<WithdrawQueryFeeResult> callback, engine::Component* owner = nullptr);
    // The amount goes in as text, though WithdrawApplyData holds it as a number.
    void Withdraw_Apply(const std::string& asset, const std::string& amount, Callback<WithdrawApplyResult> callback,
                        engine::Component* owner = nullptr);
    void Withdraw_UserRecords(const std::vector<std::string>& ids, Callback<WithdrawUserRecordsResult> callback,
                              engine::Component* owner = nullptr);
    // Takes a list of ids as Withdraw_UserRecords does, but replies with a bare number.
    void Withdraw_UpdateUnread(const std::vector<std::string>& ids, Callback<WithdrawUpdateUnreadResult> callback,
                               engine::Component* owner = nullptr);

    // The ids joined with "," in list order; the empty text for none.
    static std::string JoinIds(const std::vector<std::string>& ids);
};

}  // namespace NFT::API
