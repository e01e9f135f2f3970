/*
 * Shows the registered wallet's address and copies it to the clipboard; both actions read it from
 * the server's wallet record, not from the label.
 */
#include "wallet/NFT_Receive.h"

#include <optional>
#include <string>

#include "server/NFTServer.h"
#include "wallet/NFT_CopyTips.h"

namespace {

// Gives an empty string when there is no server, no registration record, no data in it or no
// address.
std::string WalletAddress() {
    NFTServer* server = NFTServer::Instance();
    if (!server) return {};
    const std::optional<WalletRegisterResult>& record = server->WalletData();
    return record && record->data ? record->data->walletAddress.value_or("") : std::string();
}

}  // namespace

void NFT_Receive::Awake() {
    if (engine::Button* b = CloseBtn.get()) b->onClick.AddListener(this, &NFT_Receive::OnCloseBtn);
    if (engine::Button* b = CopyAddressBtn.get()) b->onClick.AddListener(this, &NFT_Receive::OnCopyAddressBtn);
}

void NFT_Receive::Show() {
    gameObject().SetActive(true);
    if (engine::Text* text = AddressText.get()) text->text = WalletAddress();
}

void NFT_Receive::OnCopyAddressBtn() { NFT_CopyTips::ToClipboard(WalletAddress()); }
