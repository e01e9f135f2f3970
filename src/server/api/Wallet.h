#pragma once
#include <optional>
#include <string>

#include "frame/Singleton.h"
#include "server/ApiOperation.h"
#include "server/api/WalletRecords.h"

namespace NFT::API {

// The custodial wallet: registration, log-in by recovery phrase, balances, key export.
class Wallet : public Singleton<Wallet> {
public:
    static std::string Wallet_Register_URL();
    static std::string Wallet_Create_URL();
    static std::string Wallet_Login_URL();
    static std::string Wallet_RefreshToken_URL();
    static std::string Wallet_Balance_URL();
    static std::string Wallet_ExportKey_URL();

    // Sends the RSA-encrypted country and time zone; on success the reply becomes the wallet record.
    void Wallet_Register(int gid, Callback<WalletRegisterResult> callback, engine::Component* owner = nullptr);
    void Wallet_Create(Callback<WalletRegisterResult> callback, engine::Component* owner = nullptr);
    // On success the login data is replaced, and a wallet record made from `words` when none exists.
    void Wallet_Login(const std::string& words, Callback<WalletLoginResult> callback,
                      engine::Component* owner = nullptr);
    void Wallet_RefreshToken(Callback<WalletRefreshTokenResult> callback, engine::Component* owner = nullptr);
    void Wallet_Balance(Callback<WalletBlanceResult> callback, engine::Component* owner = nullptr);
    void Wallet_ExportKey(Callback<WalletExportKeyResult> callback, engine::Component* owner = nullptr);

    // The registration payload text: {"countryCode":..,"timezone":..}.
    static std::string RegisterPayload();
    // "+08:00", "-05:00", "+05:30", "+00:00" from a standard offset in minutes.
    static std::string TimeZoneText(int standardOffsetMinutes);
    // Base64 of the payload encrypted under the XML key; none when the key is unusable.
    [[nodiscard]] static std::optional<std::string> EncryptPayload(const std::string& payload,
                                                                   const std::string& xmlKey);
};

}  // namespace NFT::API
