#include "wallet/NFT_WalletLogin.h"

#include <string>

#include "analytics/Logs.h"
#include "analytics/NFTLog.h"
#include "engine/core/Guarded.h"
#include "engine/core/Log.h"
#include "server/api/Wallet.h"
#include "wallet/NFT_WalletCreate.h"
#include "wallet/OpenNextOnboardingPanel.h"

void NFT_WalletLogin::Awake() {
    if (engine::Button* button = ImportBtn.get()) button->onClick.AddListener(this, &NFT_WalletLogin::OnImportBtn);
    if (engine::Button* button = SkipBtn.get()) button->onClick.AddListener(this, &NFT_WalletLogin::OnSkipBtn);
}

void NFT_WalletLogin::OnImportBtn() {
    if (_lock || !WordsInput) return;
    // The server knows a wallet by its phrase byte for byte: nothing is trimmed or folded here.
    const std::string words = WordsInput->text();
    if (words.empty()) return;
    _lock = true;
    NFT::API::Wallet::Instance().Wallet_Login(words, engine::Guarded(this, &NFT_WalletLogin::OnLoggedIn));
    NFTLog::Instance().Log(Logs::Register_ImportWallet_click);
}

void NFT_WalletLogin::OnLoggedIn(std::optional<WalletLoginResult> result) {
    _lock = false;
    const bool loggedIn = result && result->success;
    if (loggedIn) {
        NFTLog::Instance().Log(Logs::Register_ImportWallet_finish);
        engine::Log::Info("钱包登陆成功");
    } else {
        engine::Log::Info("钱包登陆失败");
    }
    Close();
    if (Complete) Complete(loggedIn);
}

void NFT_WalletLogin::OnSkipBtn() {
    // Leaving while the import is pending would drop its reply and its end of the chain.
    if (_lock) return;
    if (OpenNextOnboardingPanel<NFT_WalletCreate>(Complete)) Close();
}
