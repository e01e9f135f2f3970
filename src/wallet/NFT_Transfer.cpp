/*
 * Lets the player enter a USDC amount to withdraw and lists earlier withdrawals. Refresh starts
 * two independent requests, one for the available balance and one for the records, and
 * NFT_TransferConfirm calls it again after a successful withdrawal. The balance is held twice:
 * _available is the number typed amounts are compared with, and AvailableText is the text copied
 * into the input. The withdrawal itself is not sent from here but from the confirmation panel,
 * which receives the asset and amount.
 */
#include "wallet/NFT_Transfer.h"

#include "engine/core/Guarded.h"
#include "engine/core/Log.h"
#include "frame/NumberText.h"
#include "frame/TipsPanel.h"
#include "frame/UIRoot.h"
#include "server/api/Withdraw.h"
#include "wallet/NFT_TransferConfirm.h"
#include "wallet/NFT_WithdrawRecordItem.h"
#include "wallet/TemplateRows.h"

void NFT_Transfer::Awake() {
    if (engine::Button* b = CloseBtn.get()) b->onClick.AddListener(this, &NFT_Transfer::OnCloseBtn);
    if (engine::Button* b = TranferBtn.get()) b->onClick.AddListener(this, &NFT_Transfer::OnTranferBtn);
    if (engine::Button* b = DirBtn.get()) b->onClick.AddListener(this, &NFT_Transfer::OnDirBtn);
    if (engine::Button* b = AllAmountBnt.get()) b->onClick.AddListener(this, &NFT_Transfer::OnAllAmountBnt);
    if (engine::InputField* input = AmountInput.get()) {
        input->onValueChanged.AddListener(this, &NFT_Transfer::OnAmountChanged);
    }
}

void NFT_Transfer::Show() {
    gameObject().SetActive(true);
    if (engine::InputField* input = AmountInput.get()) {
        // The field must accept the separator that NumberText writes, because the available amount
        // is copied into it as text.
        input->decimalSeparator = static_cast<char32_t>(NumberText::Separator());
        input->maxDecimals = kDecimals;
    }
    Refresh();
}

void NFT_Transfer::Refresh() {
    RefreshAvailable();
    RefreshRecords();
}

void NFT_Transfer::RefreshAvailable() {
    // Zero until the reply arrives: a typed 5 is above 0 in that time, so OnAmountChanged replaces
    // it with the label's "0".
    _available = engine::Decimal();
    if (engine::Text* text = AvailableText.get()) text->text = "0";
    // The server client owns this request; the guard drops a reply that finds the panel gone.
    NFT::API::Withdraw::Instance().Withdraw_AssetsBalance(engine::Guarded(this, &NFT_Transfer::OnBalance));
}

void NFT_Transfer::OnBalance(std::optional<WithdrawAssetsBalanceResult> reply) {
    if (!reply || !reply->success || !reply->data) return;
    for (const WithdrawAssetsBalanceData& record : *reply->data) {
        // The first record for the asset decides; later ones are not looked at.
        if (record.assetsType != kAsset) continue;
        const std::string text = record.balance.value_or("");
        const std::optional<engine::Decimal> balance = engine::Decimal::Parse(text);
        if (!balance) {
            engine::Log::Error("NFT_Transfer: the USDC balance \"" + text + "\" is not an amount");
            return;
        }
        _available = *balance;
        // Number and label are set together, since the clamp compares with one and copies the
        // other. The exact form keeps the copied text equal to the balance.
        if (engine::Text* label = AvailableText.get()) label->text = NumberText::Exact(*balance);
        return;
    }
}

void NFT_Transfer::RefreshRecords() {
    // Old rows go before the request, because OnRecords only adds rows.
    TemplateRows::Clear(RecordsRoot, RecordsTemplate);
    NFT::API::Withdraw::Instance().Withdraw_UserRecords({}, engine::Guarded(this, &NFT_Transfer::OnRecords), this);
}

void NFT_Transfer::OnRecords(std::optional<WithdrawUserRecordsResult> reply) {
    // True only when every level down to the list is present, so the list may be dereferenced
    // wherever this holds.
    const bool listed = reply && reply->success && reply->data && reply->data->list;
    if (listed) {
        for (const WithdrawUserRecordsData& record : *reply->data->list) {
            engine::Object* row = TemplateRows::Add(RecordsRoot, RecordsTemplate);
            if (auto* item = row ? row->GetComponent<NFT_WithdrawRecordItem>() : nullptr) item->SetData(record);
        }
    }
    // A failed reply counts as having no records; the || keeps the list from being read in that
    // case.
    if (engine::Object* empty = NoRecordsText.get()) empty->SetActive(!listed || reply->data->list->empty());
}

void NFT_Transfer::OnAmountChanged(const std::string& text) {
    const std::optional<engine::Decimal> amount = NumberText::ParseTyped(text);
    // With 20 available, a typed 25 becomes the label's "20" and a typed 15 stays. If SetText
    // raises the change event again, the amount then equals the limit and the handler returns
    // here. Text that is not a number, such as a half-typed one, is left alone.
    if (!amount || *amount <= _available || !AmountInput || !AvailableText) return;
    AmountInput->SetText(AvailableText->text);
}

void NFT_Transfer::OnAllAmountBnt() {
    // Takes the label's text as it stands, which is "0" until the balance is known.
    if (AmountInput && AvailableText) AmountInput->SetText(AvailableText->text);
}

void NFT_Transfer::OnDirBtn() { TipsPanel::ShowTips("TIPS", "coming soon...", false); }

void NFT_Transfer::OnTranferBtn() {
    const std::optional<engine::Decimal> amount =
        AmountInput ? NumberText::ParseTyped(AmountInput->text()) : std::optional<engine::Decimal>();
    // An empty or unreadable amount opens nothing.
    if (!amount) return;
    UIRoot* root = UIRoot::Existing();
    NFT_TransferConfirm* confirm = root ? root->OpenUI<NFT_TransferConfirm>() : nullptr;
    // The panel gets its form only after it is opened, and Set also starts the fee request.
    if (confirm) confirm->Set(CurrencyInfo{kAsset, *amount});
}
