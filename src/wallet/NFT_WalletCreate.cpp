/*
 * Offers the two ways into onboarding and hands the chain on. Registering sends one request at a
 * time; its reply either opens the panel with the new wallet or ends the chain with false. The
 * completion callback travels from panel to panel, so this one calls it only when no later panel
 * has taken it over.
 */
#include "wallet/NFT_WalletCreate.h"

#include "analytics/Logs.h"
#include "analytics/NFTLog.h"
#include "engine/core/Guarded.h"
#include "engine/core/Log.h"
#include "server/NFTConfig.h"
#include "server/api/Wallet.h"
#include "wallet/NFT_WalletLogin.h"
#include "wallet/NFT_WalletRegister.h"
#include "wallet/OpenNextOnboardingPanel.h"

void NFT_WalletCreate::Awake() {
    if (engine::Button* button = RegisterBtn.get()) button->onClick.AddListener(this, &NFT_WalletCreate::OnRegisterBtn);
    if (engine::Button* button = LoginBtn.get()) button->onClick.AddListener(this, &NFT_WalletCreate::OnLoginBtn);
}

void NFT_WalletCreate::OnRegisterBtn() {
    if (_lock) return;
    // Set before the request goes out, so that a reply arriving within the call itself would still
    // leave the lock open.
    _lock = true;
    NFT::API::Wallet::Instance().Wallet_Register(NFTConfig::Instance().Id(),
                                                 engine::Guarded(this, &NFT_WalletCreate::OnRegistered));
    NFTLog::Instance().Log(Logs::Register_CreateWallet_click);
}

// Success alone does not complete onboarding: the register panel receives the callback and answers
// later. This panel closes in either case.
void NFT_WalletCreate::OnRegistered(std::optional<WalletRegisterResult> result) {
    _lock = false;
    if (result && result->success) {
        NFTLog::Instance().Log(Logs::Register_CreateWallet_finish);
        engine::Log::Info("注册钱包成功，开始钱包登陆");
        // Without the next panel the chain cannot go on: end it rather than leave startup waiting.
        if (!OpenNextOnboardingPanel<NFT_WalletRegister>(Complete) && Complete) Complete(false);
    } else {
        engine::Log::Info("注册钱包失败");
        if (Complete) Complete(false);
    }
    Close();
}

// Closes only once the import panel is open; if that cannot be loaded, this panel stays and the
// player can press again.
void NFT_WalletCreate::OnLoginBtn() {
    if (OpenNextOnboardingPanel<NFT_WalletLogin>(Complete)) Close();
}
