#pragma once
#include <optional>

#include "engine/ui/Button.h"
#include "engine/ui/Text.h"
#include "frame/UIInterface.h"
#include "server/api/WithdrawRecords.h"
#include "wallet/CurrencyInfo.h"

// Confirms a withdrawal ("UI/NFT_TransferConfirm"): the amount with the server's fee, then applies.
// Locked from Set until the fee reply, and from a confirmation until its reply.
class NFT_TransferConfirm : public UIInterface {
public:
    ENGINE_COMPONENT(NFT_TransferConfirm)

    engine::Handle<engine::Text> FeeText;
    engine::Handle<engine::Text> TransferText;
    engine::Handle<engine::Button> CancelBtn;
    engine::Handle<engine::Button> ConfirmBtn;

    static constexpr auto Fields() {
        using engine::json::Field;
        using P = NFT_TransferConfirm;
        return engine::json::Fields(UIInterface::Fields(), Field("FeeText", &P::FeeText),
                                    Field("TransferText", &P::TransferText), Field("CancelBtn", &P::CancelBtn),
                                    Field("ConfirmBtn", &P::ConfirmBtn));
    }

    // Shows the amount and asks for the fee.
    void Set(const CurrencyInfo& form);

    void OnCancelBtn() { Close(); }
    void OnConfirmBtn();

    [[nodiscard]] bool locked() const { return _lock; }
    [[nodiscard]] const CurrencyInfo& form() const { return _form; }

protected:
    void Awake() override;

private:
    void OnFee(std::optional<WithdrawQueryFeeResult> reply);
    void OnApplied(std::optional<WithdrawApplyResult> reply);

    CurrencyInfo _form;
    bool _lock = false;
};
