#pragma once
#include <optional>
#include <string>

#include "engine/text/Decimal.h"
#include "engine/ui/Button.h"
#include "engine/ui/InputField.h"
#include "engine/ui/Text.h"
#include "frame/UIInterface.h"
#include "server/api/WithdrawRecords.h"

// The withdrawal of USDC from the spending account ("UI/NFT_Transfer"): an amount no larger than what
// is available, confirmed with the fee on NFT_TransferConfirm; below it, the player's withdrawal
// records in a scrolling list.
class NFT_Transfer : public UIInterface {
public:
    ENGINE_COMPONENT(NFT_Transfer)

    static constexpr const char* kAsset = "USDC";
    static constexpr int kDecimals = 8;  // the finest amount the server keeps

    engine::Handle<engine::Button> CloseBtn;
    engine::Handle<engine::Button> TranferBtn;
    engine::Handle<engine::Button> DirBtn;
    engine::Handle<engine::Button> AllAmountBnt;
    engine::Handle<engine::InputField> AmountInput;
    engine::Handle<engine::Text> AvailableText;
    // Shows the one asset offered; the panel does not read it.
    engine::Handle<engine::Object> AssetDropDown;
    engine::Handle<engine::Object> RecordsRoot;
    engine::Handle<engine::Object> RecordsTemplate;
    // Shown while there is no record to list.
    engine::Handle<engine::Object> NoRecordsText;

    static constexpr auto Fields() {
        using engine::json::Field;
        using P = NFT_Transfer;
        return engine::json::Fields(
            UIInterface::Fields(), Field("CloseBtn", &P::CloseBtn), Field("TranferBtn", &P::TranferBtn),
            Field("DirBtn", &P::DirBtn), Field("AllAmountBnt", &P::AllAmountBnt), Field("AmountInput", &P::AmountInput),
            Field("AvailableText", &P::AvailableText), Field("AssetDropDown", &P::AssetDropDown).Optional(),
            Field("RecordsRoot", &P::RecordsRoot), Field("RecordsTemplate", &P::RecordsTemplate),
            Field("NoRecordsText", &P::NoRecordsText).Optional());
    }

    void Show() override;
    // The available amount and the records, asked again.
    void Refresh();

    void OnCloseBtn() { Close(); }
    void OnTranferBtn();
    void OnDirBtn();
    void OnAllAmountBnt();
    // Clamps a typed amount above what is available to it; other texts stay as they are.
    void OnAmountChanged(const std::string& text);

protected:
    void Awake() override;

private:
    void RefreshAvailable();
    void RefreshRecords();
    void OnBalance(std::optional<WithdrawAssetsBalanceResult> reply);
    void OnRecords(std::optional<WithdrawUserRecordsResult> reply);

    engine::Decimal _available;
};
