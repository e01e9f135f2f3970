/*
 * Runs the asset screen. Show starts separate requests for the spending balances, the wallet
 * balances and the hippos, and their reply handlers add a row for each record from a template. The
 * replies don't depend on each other and may arrive in any order. Reply handlers are wrapped in
 * engine::Guarded, and a missing, refused or empty-handed reply ends its handler early. The two
 * views are switched by ShowView alone, while the remaining buttons open other panels, show tips
 * or copy text.
 */
#include "wallet/NFT_Blance.h"

#include <optional>
#include <string>

#include "engine/core/Guarded.h"
#include "engine/core/Log.h"
#include "engine/core/Object.h"
#include "engine/text/Decimal.h"
#include "frame/NumberText.h"
#include "frame/TipsPanel.h"
#include "frame/UIRoot.h"
#include "server/HippoRow.h"
#include "server/NFTServer.h"
#include "server/api/Wallet.h"
#include "server/api/Withdraw.h"
#include "wallet/NFT_AssetItem.h"
#include "wallet/NFT_CopyTips.h"
#include "wallet/NFT_Receive.h"
#include "wallet/NFT_Trade.h"
#include "wallet/NFT_Transfer.h"
#include "wallet/TemplateRows.h"

namespace {

// The tip numbers the two help buttons pass to TipsPanel.
constexpr int32_t kSpendingTip = 1001;
constexpr int32_t kWalletTip = 1003;

// Gives an empty string when the server object, the wallet record or the address itself is absent.
std::string WalletAddress() {
    NFTServer* server = NFTServer::Instance();
    if (!server) return {};
    const std::optional<WalletRegisterResult>& record = server->WalletData();
    return record && record->data ? record->data->walletAddress.value_or("") : std::string();
}

// Skips a button that isn't there, so one missing widget doesn't keep the others from being
// connected.
void Listen(const engine::Handle<engine::Button>& button, NFT_Blance* panel, void (NFT_Blance::*handler)()) {
    if (engine::Button* b = button.get()) b->onClick.AddListener(panel, handler);
}

}  // namespace

void NFT_Blance::Awake() {
    Listen(CloseBtn, this, &NFT_Blance::OnCloseBtn);
    Listen(SettingBtn, this, &NFT_Blance::OnSettingBtn);
    Listen(SpendingHelpBtn, this, &NFT_Blance::OnSpendingHelpBtn);
    Listen(SpendingTransferBtn, this, &NFT_Blance::OnSpendingTransferBtn);
    Listen(ExchangeBNBBtn, this, &NFT_Blance::OnExchangeBNBBtn);
    Listen(HelpBtn, this, &NFT_Blance::OnHelpBtn);
    Listen(CopyAdressBtn, this, &NFT_Blance::OnCopyAdressBtn);
    Listen(CopySecretBtn, this, &NFT_Blance::OnCopySecretBtn);
    Listen(ReceiveBtn, this, &NFT_Blance::OnReceiveBtn);
    Listen(TransferBtn, this, &NFT_Blance::OnTransferBtn);
    Listen(TradeBtn, this, &NFT_Blance::OnTradeBtn);
    Listen(WalletHelpBtn, this, &NFT_Blance::OnWalletHelpBtn);
    // The tabs are toggles, whose event carries the new state, so they need handlers that take a
    // bool.
    if (engine::Toggle* tab = WalletBtn.get()) tab->onValueChanged.AddListener(this, &NFT_Blance::OnWalletTab);
    if (engine::Toggle* tab = SpendingBtn.get()) tab->onValueChanged.AddListener(this, &NFT_Blance::OnSpendingTab);
}

std::string NFT_Blance::ShortAddress(const std::string& address) {
    // At exactly 14 characters the two halves meet without overlapping: "ABCDEFGHIJKLMN" becomes
    // "ABCDEFG...HIJKLMN". From there on the result is 17 characters long.
    if (address.size() <= 14) return address.size() == 14 ? address.substr(0, 7) + "..." + address.substr(7) : address;
    return address.substr(0, 7) + "..." + address.substr(address.size() - 7);
}

void NFT_Blance::Show() {
    gameObject().SetActive(true);
    RefreshAssetsList();
    if (engine::Text* text = AdressText.get()) text->text = ShortAddress(WalletAddress());
    RefreshWalletBlance();
    // Hidden before the request goes out, so the section stays out of sight until OnHippos finds
    // at least one hippo. A failed reply leaves it hidden.
    ShowHippoSection(false);
    RefreshHippos();
}

void NFT_Blance::RefreshAssetsList() {
    TemplateRows::Clear(AssetsListRoot, AssetsListTemplate);
    // The server client owns this request; the guard drops a reply that finds the panel gone.
    NFT::API::Withdraw::Instance().Withdraw_AssetsBalance(engine::Guarded(this, &NFT_Blance::OnAssetsBalance));
}

void NFT_Blance::OnAssetsBalance(std::optional<WithdrawAssetsBalanceResult> reply) {
    if (!reply || !reply->success || !reply->data) return;
    // The reference isn't const because SetData writes the dollar value back into the record.
    for (WithdrawAssetsBalanceData& record : *reply->data) {
        engine::Object* row = TemplateRows::Add(AssetsListRoot, AssetsListTemplate);
        if (NFT_AssetItem* item = row ? row->GetComponent<NFT_AssetItem>() : nullptr) item->SetData(record);
    }
}

void NFT_Blance::RefreshWalletBlance() {
    TemplateRows::Clear(WalletListRoot, WalletListTemplate);
    NFT::API::Wallet::Instance().Wallet_Balance(engine::Guarded(this, &NFT_Blance::OnWalletBalance), this);
}

void NFT_Blance::OnWalletBalance(std::optional<WalletBlanceResult> reply) {
    // After a failed reply the total keeps the text it had before.
    if (!reply || !reply->success || !reply->data) return;
    engine::Decimal total;
    for (WalletBlanceData& record : *reply->data) {
        engine::Object* row = TemplateRows::Add(WalletListRoot, WalletListTemplate);
        if (NFT_AssetItem* item = row ? row->GetComponent<NFT_AssetItem>() : nullptr) item->SetData(record);
        // Read only after SetData, which may have replaced toUsd: for USDC the value added here is
        // the balance itself.
        const std::string usd = record.toUsd.value_or("");
        const std::optional<engine::Decimal> value = engine::Decimal::Parse(usd);
        // There is no sum if the value doesn't parse or the addition gives no result. With "3.25",
        // "abc" and "1.5" the middle one is logged and the total comes to 4.75.
        const std::optional<engine::Decimal> sum = value ? engine::Decimal::Add(total, *value) : std::nullopt;
        if (!sum) {
            // One unreadable value leaves the others' total standing.
            engine::Log::Error("NFT_Blance: the dollar value \"" + usd + "\" of " + record.asset.value_or("") +
                               " is left out of the total");
            continue;
        }
        total = *sum;
    }
    if (engine::Text* text = BlanceText.get()) text->text = NumberText::General(total);
}

void NFT_Blance::RefreshHippos() {
    TemplateRows::Clear(HipposRoot, HipposTemplate);
    NFT::API::NFTS::Instance().NFTS_MyHippos(engine::Guarded(this, &NFT_Blance::OnHippos), this);
}

void NFT_Blance::OnHippos(std::optional<NFTSMyHipposResult> reply) {
    if (!reply || !reply->success || !reply->data) return;
    for (const NFTSData& hippo : *reply->data) {
        engine::Object* row = TemplateRows::Add(HipposRoot, HipposTemplate);
        if (HippoRow* item = row ? row->GetComponent<HippoRow>() : nullptr) item->SetData(hippo);
    }
    // An empty list is a valid reply and hides the section.
    ShowHippoSection(!reply->data->empty());
}

// Walks up two levels from the row container, so moving HipposRoot within the layout changes which
// object is switched. If either ancestor is missing, nothing happens.
void NFT_Blance::ShowHippoSection(bool shown) {
    engine::Object* root = HipposRoot.get();
    engine::Object* parent = root ? root->parent() : nullptr;
    if (engine::Object* section = parent ? parent->parent() : nullptr) section->SetActive(shown);
}

void NFT_Blance::ShowView(bool wallet) {
    if (engine::Object* view = Centralization.get()) view->SetActive(!wallet);
    if (engine::Object* view = Distributed.get()) view->SetActive(wallet);
    // Marks the matching tab even when the view was changed by a direct call to OnWalletBtn or
    // OnSpendingBtn. Setting it without notice keeps the toggle from calling back into this
    // method.
    if (engine::Toggle* tab = (wallet ? WalletBtn : SpendingBtn).get()) tab->SetIsOnWithoutNotify(true);
}

void NFT_Blance::OnWalletTab(bool on) {
    // A toggle also reports being switched off; acting on that would bring up the view the user is
    // just leaving.
    if (on) OnWalletBtn();
}
void NFT_Blance::OnSpendingTab(bool on) {
    if (on) OnSpendingBtn();
}

void NFT_Blance::OnWalletBtn() { ShowView(true); }
void NFT_Blance::OnSpendingBtn() { ShowView(false); }

void NFT_Blance::OnSettingBtn() {
    if (UIRoot* root = UIRoot::Existing()) root->OpenPanel("NFT_Setting");
}

void NFT_Blance::OnSpendingHelpBtn() { TipsPanel::ShowTips(kSpendingTip, true); }
void NFT_Blance::OnWalletHelpBtn() { TipsPanel::ShowTips(kWalletTip, true); }

void NFT_Blance::OnSpendingTransferBtn() { OnTransferBtn(); }

void NFT_Blance::OnTransferBtn() {
    if (UIRoot* root = UIRoot::Existing()) root->OpenUI<NFT_Transfer>();
}

void NFT_Blance::OnExchangeBNBBtn() {
    UIRoot* root = UIRoot::Existing();
    NFT_Trade* trade = root ? root->OpenUI<NFT_Trade>() : nullptr;
    if (!trade) return;
    // The callback holds a handle instead of a plain pointer, because this panel may be gone by
    // the time the trade panel closes. If it is still there, Show loads the balances again, as a
    // trade may have changed them.
    trade->OnClose = [self = handleAs<NFT_Blance>()] {
        if (NFT_Blance* panel = self.get()) panel->Show();
    };
}

void NFT_Blance::OnTradeBtn() {
    // Unlike OnExchangeBNBBtn, this sets no OnClose, so closing the trade panel doesn't refresh
    // the lists from here.
    if (UIRoot* root = UIRoot::Existing()) root->OpenUI<NFT_Trade>();
}

void NFT_Blance::OnHelpBtn() {
    if (UIRoot* root = UIRoot::Existing()) root->OpenPanel("NFT_Community");
}

void NFT_Blance::OnReceiveBtn() {
    if (UIRoot* root = UIRoot::Existing()) root->OpenUI<NFT_Receive>();
}

void NFT_Blance::OnCopyAdressBtn() {
    NFT_CopyTips::ToClipboard(WalletAddress());
    if (CopyAdressBtn) NFT_CopyTips::ShowAt(*CopyAdressBtn);
}

void NFT_Blance::OnCopySecretBtn() {
    // The key is requested on each press and isn't kept in the panel; copying waits for
    // OnExportKey.
    NFT::API::Wallet::Instance().Wallet_ExportKey(engine::Guarded(this, &NFT_Blance::OnExportKey), this);
}

void NFT_Blance::OnExportKey(std::optional<WalletExportKeyResult> reply) {
    if (!reply || !reply->success || !reply->data) return;
    // The key goes to the clipboard only, never to the log.
    NFT_CopyTips::ToClipboard(*reply->data);
    // The confirmation appears only here, after the key has been copied, so a failed export shows
    // none.
    if (CopySecretBtn) NFT_CopyTips::ShowAt(*CopySecretBtn);
}
