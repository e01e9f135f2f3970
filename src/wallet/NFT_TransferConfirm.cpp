/*
 * Shows a withdrawal with its fee and submits it once confirmed. The caller opens the panel and
 * then calls Set, which stores the form that both the fee request and the application are built
 * from. _lock is shared by the two requests, so a confirmation cannot overlap either of them.
 */
#include "wallet/NFT_TransferConfirm.h"

#include <string>

#include "engine/core/Guarded.h"
#include "frame/NumberText.h"
#include "frame/TipsPanel.h"
#include "frame/UIRoot.h"
#include "server/api/Withdraw.h"
#include "wallet/NFT_Transfer.h"

void NFT_TransferConfirm::Awake() {
    if (engine::Button* b = CancelBtn.get()) b->onClick.AddListener(this, &NFT_TransferConfirm::OnCancelBtn);
    if (engine::Button* b = ConfirmBtn.get()) b->onClick.AddListener(this, &NFT_TransferConfirm::OnConfirmBtn);
}

void NFT_TransferConfirm::Set(const CurrencyInfo& form) {
    _form = form;
    // This is the display form; the requests send the amount through ToGeneral() instead.
    if (engine::Text* text = TransferText.get()) text->text = NumberText::General(form.amount) + " " + form.name;
    // A fee from an earlier form must not stand beside the new amount.
    if (engine::Text* text = FeeText.get()) text->text.clear();
    _lock = true;
    // The server client owns these requests; the guard drops a reply that finds the panel gone.
    NFT::API::Withdraw::Instance().Withdraw_QueryFee(_form.name, _form.amount.ToGeneral(),
                                                     engine::Guarded(this, &NFT_TransferConfirm::OnFee));
}

void NFT_TransferConfirm::OnFee(std::optional<WithdrawQueryFeeResult> reply) {
    _lock = false;
    if (!reply || !reply->success || !reply->data || !reply->data->amount) return;
    if (engine::Text* text = FeeText.get()) {
        text->text = NumberText::FromServer(*reply->data->amount, "withdraw:queryFee fee") + " " + _form.name;
    }
}

void NFT_TransferConfirm::OnConfirmBtn() {
    if (_lock) return;
    // Set before the request, so a second press does not apply for the same withdrawal twice.
    _lock = true;
    NFT::API::Withdraw::Instance().Withdraw_Apply(_form.name, _form.amount.ToGeneral(),
                                                  engine::Guarded(this, &NFT_TransferConfirm::OnApplied));
}

void NFT_TransferConfirm::OnApplied(std::optional<WithdrawApplyResult> reply) {
    // Released before the checks, so after a refusal or a lost reply the player can confirm again.
    _lock = false;
    if (!reply) return;
    if (!reply->success) {
        TipsPanel::ShowTips("", reply->msg.value_or(""), true);
        return;
    }
    // From here on no member of this panel is used, so it does not matter whether Close has
    // destroyed it.
    Close();
    // The transfer panel underneath shows what the withdrawal left and its record.
    if (UIRoot* root = UIRoot::Existing()) {
        // Refresh asks for the balance and the records again; if the transfer panel is not found,
        // nothing more happens.
        if (NFT_Transfer* transfer = root->FindUI<NFT_Transfer>()) transfer->Refresh();
    }
}
