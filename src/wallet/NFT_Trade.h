#pragma once
#include <functional>
#include <optional>
#include <string>

#include "engine/ui/Button.h"
#include "engine/ui/InputField.h"
#include "engine/ui/Text.h"
#include "frame/UIInterface.h"
#include "server/api/WithdrawRecords.h"

// The exchange of the spending account's ZEP into USDC ("UI/NFT_Trade") at the rate the server quotes.
// Exchange and Max wait for both opening replies (the balance and the rate), whatever they said; the
// preview of the USDC received follows the typed amount every frame.
class NFT_Trade : public UIInterface {
public:
    ENGINE_COMPONENT(NFT_Trade)

    static constexpr const char* kFrom = "ZEP";
    static constexpr const char* kTo = "USDC";
    static constexpr int kDecimals = 8;  // the finest amount the server keeps

    engine::Handle<engine::Button> CloseBtn;
    engine::Handle<engine::Button> TradeBtn;
    engine::Handle<engine::Button> MaxBtn;
    engine::Handle<engine::InputField> FormInput;
    engine::Handle<engine::Text> FormBlanceText;
    engine::Handle<engine::Text> BNBText;
    engine::Handle<engine::Text> RateText;
    // Run after the panel is destroyed by its close button; may be empty.
    std::function<void()> OnClose;

    static constexpr auto Fields() {
        using engine::json::Field;
        using P = NFT_Trade;
        return engine::json::Fields(UIInterface::Fields(), Field("CloseBtn", &P::CloseBtn),
                                    Field("TradeBtn", &P::TradeBtn), Field("MaxBtn", &P::MaxBtn),
                                    Field("FormInput", &P::FormInput), Field("FormBlanceText", &P::FormBlanceText),
                                    Field("BNBText", &P::BNBText), Field("RateText", &P::RateText));
    }

    void Show() override;
    // Destroys the panel, then runs OnClose.
    void Close() override;

    void OnCloseBtn() { Close(); }
    void OnTradeBtn();
    void OnMaxBtn();

    // Opening replies still outstanding.
    [[nodiscard]] int lock() const { return _lock; }
    [[nodiscard]] const std::string& rate() const { return _rate; }
    [[nodiscard]] const std::string& blance() const { return _blance; }
    // An exchange request is waiting for its reply.
    [[nodiscard]] bool exchanging() const { return _exchanging; }

protected:
    void Awake() override;
    void Update() override;

private:
    void OnBalance(std::optional<WithdrawAssetsBalanceResult> reply);
    void OnRate(std::optional<WithdrawAssetsExchangeRateResult> reply);
    void OnExchange(std::optional<WithdrawAssetsExchangeResult> reply);

    int _lock = 0;
    std::string _rate;
    std::string _blance;
    bool _exchanging = false;
};
