/*
 * Requests the wallet's private key on every showing and writes it into the label, which is also
 * what the copy button reads.
 */
#include "wallet/NFT_ExportPrivateKey.h"

#include "engine/core/Guarded.h"
#include "server/api/Wallet.h"
#include "wallet/NFT_CopyTips.h"

void NFT_ExportPrivateKey::Awake() {
    if (engine::Button* button = CloseBtn.get()) button->onClick.AddListener(this, &NFT_ExportPrivateKey::Close);
    if (engine::Button* button = CopyBtn.get()) button->onClick.AddListener(this, &NFT_ExportPrivateKey::OnCopyBtn);
}

void NFT_ExportPrivateKey::Show() {
    gameObject().SetActive(true);
    // Cleared before the request, so a key from an earlier showing does not stay up while the
    // reply is pending or after it fails.
    if (KeyText) KeyText->text.clear();
    NFT::API::Wallet::Instance().Wallet_ExportKey(engine::Guarded(this, &NFT_ExportPrivateKey::OnKey), this);
}

void NFT_ExportPrivateKey::OnKey(std::optional<WalletExportKeyResult> result) {
    if (!result || !result->success || !result->data || !KeyText) return;
    KeyText->text = *result->data;
}

void NFT_ExportPrivateKey::OnCopyBtn() {
    if (!KeyText || KeyText->text.empty()) return;
    NFT_CopyTips::ToClipboard(KeyText->text);
    if (CopyBtn) NFT_CopyTips::ShowAt(*CopyBtn);
}
