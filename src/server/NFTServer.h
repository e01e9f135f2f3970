#pragma once
#include <functional>
#include <optional>
#include <string>
#include <string_view>

#include "engine/core/Routine.h"
#include "engine/net/UrlEncoding.h"
#include "frame/MonoSingleton.h"
#include "server/api/UserRecords.h"
#include "server/api/WalletRecords.h"

// The online layer's service for the whole run: the request routines, the default request owner and
// the login state (the wallet record kept on the device, the login data of this run).
class NFTServer : public MonoSingleton<NFTServer> {
public:
    ENGINE_COMPONENT(NFTServer)

    using TextCallback = std::function<void(std::optional<std::string>)>;

    // Routines that send one request when run by a request owner and hand the reply text, or none
    // after a network error or an HTTP status of 400 or more, to `callback`. `token` goes into the
    // "authorization" header as it is.
    static engine::Routine Get(std::string url, std::optional<engine::HttpFields> datas, TextCallback callback,
                               std::optional<std::string> token);
    static engine::Routine Post(std::string url, std::optional<engine::HttpFields> datas, TextCallback callback,
                                std::optional<std::string> token);

    // The wallet record, read from protected storage on first use and held once found.
    const std::optional<WalletRegisterResult>& WalletData();
    // Present exactly while the player is logged in; screens may update its `email`.
    std::optional<EmailLoginData>& LoginData() { return _loginData; }
    // Forgets the wallet record (memory and storage, not flushed) and the login data.
    void Clear();

    // Opens the level result screen ("UI/NFT_Result", find-or-load) with `callback` as the action it
    // runs once it has closed. Without that screen (a broken resource set) the callback runs at once,
    // so a cleared level's award is never held back.
    void GameResult(std::function<void()> callback);
    static constexpr std::string_view kResultPanel = "NFT_Result";

    // Side effects of the wallet operations: hold `record` and store `text` protected, then flush.
    void StoreWalletData(WalletRegisterResult record, std::string_view text);
    void SetLoginData(std::optional<EmailLoginData> data) { _loginData = std::move(data); }
    // The token of the current login data, none when logged out.
    [[nodiscard]] std::optional<std::string> Token() const;

    static constexpr std::string_view kWalletDataKey = "NFT_WalletData";

private:
    std::optional<WalletRegisterResult> _walletData;
    std::optional<EmailLoginData> _loginData;
};
