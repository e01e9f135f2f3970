#include "wallet/NFT_WalletRegister.h"

#include <string>

#include "analytics/Logs.h"
#include "analytics/NFTLog.h"
#include "engine/core/Guarded.h"
#include "engine/core/Log.h"
#include "frame/UIRoot.h"
#include "server/NFTServer.h"
#include "server/api/Wallet.h"
#include "wallet/NFT_CopyTips.h"
#include "wallet/NFT_WalletLogin.h"
#include "wallet/OpenNextOnboardingPanel.h"

namespace {

// The pointer leads into the server's own record and is null when the server, the record or its
// data is absent. Use it at once and do not store it: replacing the record would leave it
// dangling.
const WalletRegisterResultData* StoredWallet() {
    NFTServer* server = NFTServer::Instance();
    if (!server) return nullptr;
    const std::optional<WalletRegisterResult>& record = server->WalletData();
    return record && record->data ? &*record->data : nullptr;
}

}  // namespace

void NFT_WalletRegister::Awake() {
    if (engine::Button* b = CompleteBtn.get()) b->onClick.AddListener(this, &NFT_WalletRegister::OnCompleteBtn);
    if (engine::Button* b = LoginBtn.get()) b->onClick.AddListener(this, &NFT_WalletRegister::OnLoginBtn);
    if (engine::Button* b = AdressCopyBtn.get()) b->onClick.AddListener(this, &NFT_WalletRegister::OnAdressCopyBtn);
    if (engine::Button* b = SecretCopyBtn.get()) b->onClick.AddListener(this, &NFT_WalletRegister::OnSecretCopyBtn);
}

void NFT_WalletRegister::Show() {
    gameObject().SetActive(true);
    const WalletRegisterResultData* wallet = StoredWallet();
    // A missing record or field gives an empty text, which also removes whatever the layout or an
    // earlier Show had put there.
    if (engine::Text* text = AdressText.get()) text->text = wallet ? wallet->walletAddress.value_or("") : "";
    if (engine::Text* text = SecretText.get()) text->text = wallet ? wallet->words.value_or("") : "";
}

void NFT_WalletRegister::OnCompleteBtn() {
    if (_lock) return;
    const WalletRegisterResultData* wallet = StoredWallet();
    if (!wallet || !wallet->words) {
        // Only a broken store gets here: the register step has just kept the record.
        engine::Log::Error("NFT_WalletRegister: no stored wallet record to log in with");
        // An empty result takes the same path as a failed request, so the panel still closes and
        // whoever waits on Complete gets false.
        OnLoggedIn(std::nullopt);
        return;
    }
    _lock = true;
    NFT::API::Wallet::Instance().Wallet_Login(*wallet->words, engine::Guarded(this, &NFT_WalletRegister::OnLoggedIn));
}

// Reached from the reply and directly from OnCompleteBtn, so it may run with the lock already
// open.
void NFT_WalletRegister::OnLoggedIn(std::optional<WalletLoginResult> result) {
    _lock = false;
    // Complete is still read below, so Close must leave this object alive until the handler
    // returns.
    Close();
    if (result && result->success) {
        engine::Log::Info("钱包登陆成功");
        if (Complete) Complete(true);
        // The welcome gift belongs to the hub; it is reached by its type name.
        if (UIRoot* root = UIRoot::Existing()) root->OpenPanel("NFT_Gift");
    } else {
        engine::Log::Info("钱包登陆失败");
        if (Complete) Complete(false);
    }
}

// Ignored during a login, whose reply still has to end the chain; moving on then would leave two
// panels holding the same callback.
void NFT_WalletRegister::OnLoginBtn() {
    if (_lock) return;
    if (OpenNextOnboardingPanel<NFT_WalletLogin>(Complete)) Close();
}

// Copies what the screen shows, not the record, so the clipboard matches the visible address. The
// tip is placed at the pressed button.
void NFT_WalletRegister::OnAdressCopyBtn() {
    NFT_CopyTips::ToClipboard(AdressText ? AdressText->text : std::string());
    NFTLog::Instance().Log(Logs::Register_CopyWalletAdress_click);
    if (AdressCopyBtn) NFT_CopyTips::ShowAt(*AdressCopyBtn);
}

void NFT_WalletRegister::OnSecretCopyBtn() {
    NFT_CopyTips::ToClipboard(SecretText ? SecretText->text : std::string());
    NFTLog::Instance().Log(Logs::Register_CopyWalletSecret_click);
    if (SecretCopyBtn) NFT_CopyTips::ShowAt(*SecretCopyBtn);
}
