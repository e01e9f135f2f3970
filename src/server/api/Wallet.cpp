/*
 * Sends the wallet requests and updates NFTServer from the replies. Register and create turn the
 * reply into the wallet record; log-in replaces the login data and makes a record only if there is
 * none; refresh replaces the login data alone; balance and key export add no step of their own.
 * Registration must encrypt its payload first and can fail before anything is sent, so it builds
 * its completion by hand instead of calling RunOperation.
 */
#include "server/api/Wallet.h"

#include <cstdlib>

#include <fmt/format.h>

#include "engine/core/Engine.h"
#include "engine/json/Record.h"
#include "engine/services/Crypto.h"
#include "engine/services/RsaPublicKey.h"
#include "engine/services/TimeZone.h"
#include "server/ClientPlatform.h"
#include "server/NFTConfig.h"
#include "server/NFTServer.h"
#include "server/Utility.h"

namespace NFT::API {
namespace {

using Method = engine::HttpRequest::Method;

// Prefers the current platform's device and falls back to the engine's own time zone when there is
// no platform.
int StandardOffsetMinutes() {
    if (engine::Platform* platform = engine::Current<engine::Platform>())
        return platform->device().StandardOffsetMinutes();
    return engine::TimeZone::StandardOffsetMinutes();
}

// Register and create both make the reply the wallet record, stored as the reply text itself.
void StoreRegisteredWallet(WalletRegisterResult& record, const std::string& text) {
    if (NFTServer* server = NFTServer::Instance()) server->StoreWalletData(record, text);
}

}  // namespace

std::string Wallet::Wallet_Register_URL() { return NFTConfig::RootUrl() + "wallet:register"; }
std::string Wallet::Wallet_Create_URL() { return NFTConfig::RootUrl() + "wallet:create"; }
std::string Wallet::Wallet_Login_URL() { return NFTConfig::RootUrl() + "wallet:login"; }
std::string Wallet::Wallet_RefreshToken_URL() { return NFTConfig::RootUrl() + "wallet:refreshToken"; }
std::string Wallet::Wallet_Balance_URL() { return NFTConfig::RootUrl() + "wallet:balance"; }
std::string Wallet::Wallet_ExportKey_URL() { return NFTConfig::RootUrl() + "wallet:exportKey"; }

// The sign comes from the input and the digits from the magnitude, because -30 / 60 is 0 and would
// lose the minus. For -330 the full form is "-05:30:00" and its first six characters give
// "-05:30"; for 480 it is "08:00:00", of which five characters follow an added plus. Zero counts
// as positive.
std::string Wallet::TimeZoneText(int standardOffsetMinutes) {
    // The offset's "[-]hh:mm:ss" form cut to sign, hours and minutes.
    const int magnitude = std::abs(standardOffsetMinutes);
    const std::string full =
        fmt::format("{}{:02}:{:02}:00", standardOffsetMinutes < 0 ? "-" : "", magnitude / 60, magnitude % 60);
    if (full.starts_with("-")) return full.substr(0, 6);
    return "+" + full.substr(0, 5);
}

std::string Wallet::RegisterPayload() {
    User_Register_Data payload;
    payload.countryCode = Utility::GetCountryCode();
    payload.timezone = TimeZoneText(StandardOffsetMinutes());
    return engine::json::WriteLenient(payload);
}

// A key that does not parse and a failed encryption both give no value. PKCS #1 v1.5 takes at most
// the key's byte length minus 11, so 245 bytes for a 2048-bit key, and the payload has to stay
// below that. Its random padding makes the result differ from call to call.
std::optional<std::string> Wallet::EncryptPayload(const std::string& payload, const std::string& xmlKey) {
    std::optional<engine::RsaPublicKey> key = engine::RsaPublicKey::FromXml(xmlKey);
    if (!key) return std::nullopt;
    std::optional<engine::Bytes> cipher = key->EncryptPkcs1v15(payload);
    if (!cipher) return std::nullopt;
    return engine::Crypto::Base64Encode(*cipher);
}

void Wallet::Wallet_Register(int gid, Callback<WalletRegisterResult> callback, engine::Component* owner) {
    const std::string url = Wallet_Register_URL();
    // Takes over the callback before the key is tried, so that success and failure end in the same
    // completion; `callback` must not be used after this.
    auto done = OperationDone<WalletRegisterResult>(std::move(callback), StoreRegisteredWallet);
    std::optional<std::string> data = EncryptPayload(RegisterPayload(), NFTConfig::Instance().RSAKey());
    if (!data) {
        FailApiRequest(url + "\nthe registration key is not a usable RSA public key", std::move(done), owner);
        return;
    }
    StartApiRequest({Method::Post, url, engine::HttpFields{{"gid", std::to_string(gid)}, {"data", *data}}, false},
                    std::move(done), owner);
}

void Wallet::Wallet_Create(Callback<WalletRegisterResult> callback, engine::Component* owner) {
    RunOperation<WalletRegisterResult>({Method::Post, Wallet_Create_URL(), std::nullopt}, std::move(callback), owner,
                                       StoreRegisteredWallet);
}

void Wallet::Wallet_Login(const std::string& words, Callback<WalletLoginResult> callback, engine::Component* owner) {
    // Copies the phrase, since it is needed again when the reply arrives.
    auto onSuccess = [words](WalletLoginResult& reply, const std::string&) {
        NFTServer* server = NFTServer::Instance();
        if (server == nullptr || !reply.data) return;
        server->SetLoginData(reply.data->toLoginData());
        // An existing record is kept, words included; the login data has been replaced by then in
        // either case.
        if (server->WalletData()) return;
        WalletRegisterResult record;
        record.data = reply.data->toWalletRegisterResultData(words);
        // The log-in reply is not in the record's form, so the text to store is written from the
        // new record.
        server->StoreWalletData(record, engine::json::WriteLenient(record));
    };
    RunOperation<WalletLoginResult>({Method::Post, Wallet_Login_URL(), engine::HttpFields{{"mnemonic", words}}, false},
                                    std::move(callback), owner, std::move(onSuccess));
}

// Replaces the whole login data, not just the token, and does not touch the wallet record.
void Wallet::Wallet_RefreshToken(Callback<WalletRefreshTokenResult> callback, engine::Component* owner) {
    auto onSuccess = [](WalletRefreshTokenResult& reply, const std::string&) {
        NFTServer* server = NFTServer::Instance();
        if (server != nullptr && reply.data) server->SetLoginData(reply.data->toLoginData());
    };
    RunOperation<WalletRefreshTokenResult>({Method::Post, Wallet_RefreshToken_URL(), std::nullopt}, std::move(callback),
                                           owner, std::move(onSuccess));
}

void Wallet::Wallet_Balance(Callback<WalletBlanceResult> callback, engine::Component* owner) {
    RunOperation<WalletBlanceResult>({Method::Get, Wallet_Balance_URL(), std::nullopt}, std::move(callback), owner);
}

void Wallet::Wallet_ExportKey(Callback<WalletExportKeyResult> callback, engine::Component* owner) {
    RunOperation<WalletExportKeyResult>({Method::Get, Wallet_ExportKey_URL(), std::nullopt}, std::move(callback),
                                        owner);
}

}  // namespace NFT::API
