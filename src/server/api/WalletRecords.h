#pragma once
#include <cstdint>
#include <optional>
#include <string>
#include <vector>

#include "engine/json/Field.h"
#include "server/ApiResult.h"
#include "server/api/UserRecords.h"

// The registration payload; it travels only RSA-encrypted.
struct User_Register_Data {
    std::string countryCode;
    std::string timezone;

    static constexpr auto Fields() {
        namespace json = engine::json;
        return json::Fields(json::Field("countryCode", &User_Register_Data::countryCode),
                            json::Field("timezone", &User_Register_Data::timezone));
    }
};

// Also the form of the wallet record kept on the device: `words` is the recovery phrase.
struct WalletRegisterResultData {
    int64_t loginTime = 0;
    int64_t refreshTime = 0;
    int64_t expiresIn = 0;
    std::optional<std::string> walletAddress;
    std::optional<std::string> token;
    int64_t userId = 0;
    std::optional<std::string> userName;
    std::optional<std::string> words;

    static constexpr auto Fields() {
        namespace json = engine::json;
        using D = WalletRegisterResultData;
        return json::Fields(json::Field("loginTime", &D::loginTime), json::Field("refreshTime", &D::refreshTime),
                            json::Field("expiresIn", &D::expiresIn), json::Field("walletAddress", &D::walletAddress),
                            json::Field("token", &D::token), json::Field("userId", &D::userId),
                            json::Field("userName", &D::userName), json::Field("words", &D::words));
    }
};

using WalletRegisterResult = ApiResult<std::optional<WalletRegisterResultData>>;

// The same eight fields as EmailLoginData, in the same order and with the same defaults.
struct WalletLoginData : EmailLoginData {
    EmailLoginData toLoginData() const { return *this; }
    // `email` is not carried over.
    WalletRegisterResultData toWalletRegisterResultData(const std::string& words) const;
};

using WalletLoginResult = ApiResult<std::optional<WalletLoginData>>;
using WalletRefreshTokenResult = ApiResult<std::optional<WalletLoginData>>;

struct WalletBlanceData {
    std::optional<std::string> asset;
    std::optional<std::string> balance;
    int64_t updateTime = 0;
    std::optional<std::string> icon;
    std::optional<std::string> toUsd;

    static constexpr auto Fields() {
        namespace json = engine::json;
        using D = WalletBlanceData;
        return json::Fields(json::Field("asset", &D::asset), json::Field("balance", &D::balance),
                            json::Field("updateTime", &D::updateTime), json::Field("icon", &D::icon),
                            json::Field("toUsd", &D::toUsd));
    }
};

using WalletBlanceResult = ApiResult<std::optional<std::vector<WalletBlanceData>>>;
// `data` is the private key; shown or copied only when the player asks.
using WalletExportKeyResult = ApiResult<std::optional<std::string>>;
