/*
 * Declares the asset screen's widgets, its button handlers and the replies it waits for. Fields
 * ties the widget handles to names in the panel's data, and Awake connects the buttons and tabs to
 * the handlers. The public Refresh methods each send one request, whose answer comes back later to
 * a private On... method. No balance or total is stored here: what the replies bring goes straight
 * into rows and labels.
 */
#pragma once
#include <optional>

#include "engine/ui/Button.h"
#include "engine/ui/Text.h"
#include "engine/ui/Toggle.h"
#include "frame/UIInterface.h"
#include "server/api/NFTS.h"
#include "server/api/WalletRecords.h"
#include "server/api/WithdrawRecords.h"

// The asset screen ("UI/NFT_Blance"), two views on tabs: the spending account (the game account's
// balances and the hippos owned) and the wallet (its shortened address, balances and their dollar
// total, copy, receive, transfer and trade). Every Show refreshes all three lists and keeps the view.
class NFT_Blance : public UIInterface {
public:
    ENGINE_COMPONENT(NFT_Blance)

    engine::Handle<engine::Button> CloseBtn;
    engine::Handle<engine::Button> SettingBtn;
    // The spending view as a whole; ShowView keeps it active exactly when Distributed is not.
    engine::Handle<engine::Object> Centralization;
    // The tab for the wallet view, which is Distributed; SpendingBtn is the one for
    // Centralization.
    engine::Handle<engine::Toggle> WalletBtn;
    // Rows for the spending balances go under this root, made from the template beside it. The
    // hippo and wallet lists have pairs of their own.
    engine::Handle<engine::Object> AssetsListRoot;
    engine::Handle<engine::Object> AssetsListTemplate;
    engine::Handle<engine::Button> SpendingHelpBtn;
    engine::Handle<engine::Button> SpendingTransferBtn;
    // Opens the same trade panel as TradeBtn, but has this screen shown anew when that panel
    // closes.
    engine::Handle<engine::Button> ExchangeBNBBtn;
    engine::Handle<engine::Button> HelpBtn;
    // The section shown or hidden as a whole is this root's grandparent.
    engine::Handle<engine::Object> HipposRoot;
    engine::Handle<engine::Object> HipposTemplate;
    engine::Handle<engine::Object> Distributed;
    engine::Handle<engine::Toggle> SpendingBtn;
    // The dollar total of the wallet rows only; spending balances aren't part of it.
    engine::Handle<engine::Text> BlanceText;
    // Holds the shortened address. The copy button takes the full one from the wallet record, not
    // from this label.
    engine::Handle<engine::Text> AdressText;
    engine::Handle<engine::Button> CopyAdressBtn;
    engine::Handle<engine::Button> CopySecretBtn;
    engine::Handle<engine::Button> ReceiveBtn;
    engine::Handle<engine::Button> TransferBtn;
    engine::Handle<engine::Button> TradeBtn;
    engine::Handle<engine::Button> WalletHelpBtn;
    engine::Handle<engine::Object> WalletListRoot;
    engine::Handle<engine::Object> WalletListTemplate;

    // The base class's fields come first, then this panel's own. The strings are the names used in
    // the data, so renaming a member alone is harmless but changing its string breaks the link.
    static constexpr auto Fields() {
        using engine::json::Field;
        using P = NFT_Blance;
        return engine::json::Fields(
            UIInterface::Fields(), Field("CloseBtn", &P::CloseBtn), Field("SettingBtn", &P::SettingBtn),
            Field("Centralization", &P::Centralization), Field("WalletBtn", &P::WalletBtn),
            Field("AssetsListRoot", &P::AssetsListRoot), Field("AssetsListTemplate", &P::AssetsListTemplate),
            Field("SpendingHelpBtn", &P::SpendingHelpBtn), Field("SpendingTransferBtn", &P::SpendingTransferBtn),
            Field("ExchangeBNBBtn", &P::ExchangeBNBBtn), Field("HelpBtn", &P::HelpBtn),
            Field("HipposRoot", &P::HipposRoot), Field("HipposTemplate", &P::HipposTemplate),
            Field("Distributed", &P::Distributed), Field("SpendingBtn", &P::SpendingBtn),
            Field("BlanceText", &P::BlanceText), Field("AdressText", &P::AdressText),
            Field("CopyAdressBtn", &P::CopyAdressBtn), Field("CopySecretBtn", &P::CopySecretBtn),
            Field("ReceiveBtn", &P::ReceiveBtn), Field("TransferBtn", &P::TransferBtn), Field("TradeBtn", &P::TradeBtn),
            Field("WalletHelpBtn", &P::WalletHelpBtn), Field("WalletListRoot", &P::WalletListRoot),
            Field("WalletListTemplate", &P::WalletListTemplate));
    }

    void Show() override;
    // Can be called without Show to reload a single list, as can the two below.
    void RefreshAssetsList();
    void RefreshWalletBlance();
    void RefreshHippos();

    // The first 7 characters, "...", the last 7 (shorter addresses as they are).
    [[nodiscard]] static std::string ShortAddress(const std::string& address);

    void OnCloseBtn() { Close(); }
    void OnSettingBtn();
    // Switches the view without a new request; the lists keep the rows they have.
    void OnWalletBtn();
    void OnSpendingBtn();
    void OnSpendingHelpBtn();
    void OnSpendingTransferBtn();
    void OnExchangeBNBBtn();
    void OnHelpBtn();
    void OnCopyAdressBtn();
    void OnCopySecretBtn();
    void OnReceiveBtn();
    void OnTransferBtn();
    void OnTradeBtn();
    void OnWalletHelpBtn();

protected:
    void Awake() override;

private:
    // Replies come by value, so a handler may change the records while it fills the rows.
    void OnAssetsBalance(std::optional<WithdrawAssetsBalanceResult> reply);
    void OnWalletBalance(std::optional<WalletBlanceResult> reply);
    void OnHippos(std::optional<NFTSMyHipposResult> reply);
    void OnExportKey(std::optional<WalletExportKeyResult> reply);
    void OnWalletTab(bool on);
    void OnSpendingTab(bool on);
    void ShowHippoSection(bool shown);
    // True for the wallet view, false for the spending account's.
    void ShowView(bool wallet);
};
