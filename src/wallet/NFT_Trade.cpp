/*
 * Exchanges ZEP for USDC. Show starts two requests, for the balance and for the rate, and _lock
 * counts the replies still due; the preview, Max and Exchange do nothing until it reaches zero.
 * The replies leave their raw text in _blance and _rate, which are parsed again where they are
 * used. _exchanging then keeps a second exchange from starting before the first is answered.
 */
#include "wallet/NFT_Trade.h"

#include <utility>

#include "engine/core/Guarded.h"
#include "engine/core/Log.h"
#include "engine/text/Decimal.h"
#include "frame/NumberText.h"
#include "frame/TipsPanel.h"
#include "server/api/Withdraw.h"

void NFT_Trade::Awake() {
    if (engine::Button* b = CloseBtn.get()) b->onClick.AddListener(this, &NFT_Trade::OnCloseBtn);
    if (engine::Button* b = TradeBtn.get()) b->onClick.AddListener(this, &NFT_Trade::OnTradeBtn);
    if (engine::Button* b = MaxBtn.get()) b->onClick.AddListener(this, &NFT_Trade::OnMaxBtn);
}

void NFT_Trade::Show() {
    gameObject().SetActive(true);
    if (engine::InputField* input = FormInput.get()) {
        // The field must accept the separator that NumberText writes, because Max puts NumberText
        // output into it.
        input->decimalSeparator = static_cast<char32_t>(NumberText::Separator());
        input->maxDecimals = kDecimals;
    }
    if (engine::Text* text = FormBlanceText.get()) text->text = "0";
    if (engine::Text* text = RateText.get()) text->text = "Exchange Rate Loading...";
    // Set before the requests go out, since each reply takes one off: 2, then 1, then 0.
    _lock = 2;
    NFT::API::Withdraw& withdraw = NFT::API::Withdraw::Instance();
    withdraw.Withdraw_AssetsBalance(engine::Guarded(this, &NFT_Trade::OnBalance), this);
    withdraw.Withdraw_AssetsExchangeRate(kFrom, kTo, engine::Guarded(this, &NFT_Trade::OnRate), this);
}

void NFT_Trade::Close() {
    // Copied first because the base Close destroys the panel, and the member with it; only the
    // local copy is touched afterwards.
    std::function<void()> then = OnClose;
    UIInterface::Close();
    if (then) then();
}

void NFT_Trade::OnBalance(std::optional<WithdrawAssetsBalanceResult> reply) {
    // Counted down before the reply is checked, so a failed request releases the lock too.
    --_lock;
    if (!reply || !reply->success || !reply->data) return;
    for (const WithdrawAssetsBalanceData& record : *reply->data) {
        if (record.assetsType != kFrom) continue;
        const std::string text = record.balance.value_or("");
        const std::optional<engine::Decimal> balance = engine::Decimal::Parse(text);
        if (!balance) {
            engine::Log::Error("NFT_Trade: the ZEP balance \"" + text + "\" is not an amount");
            return;
        }
        // The full text is kept for Max, while the label shows only the truncated amount.
        _blance = text;
        if (engine::Text* label = FormBlanceText.get()) label->text = "Balance:" + balance->Truncated().ToString();
        return;
    }
}

void NFT_Trade::OnRate(std::optional<WithdrawAssetsExchangeRateResult> reply) {
    --_lock;
    if (!reply || !reply->success) return;
    const std::string text = reply->data.value_or("");
    const std::optional<engine::Decimal> rate = engine::Decimal::Parse(text);
    // The server quotes USDC per ZEP and the label shows the reverse: a rate of 0.5 gives 1 / 0.5
    // = 2, shown as "1USDC = 2ZEP".
    const std::optional<engine::Decimal> inverse =
        rate ? engine::Decimal::Divide(engine::Decimal::FromInteger(1), *rate, 7) : std::nullopt;
    // An inverse exists only if the rate was parsed, so reading *rate after the || is valid. On
    // this path _rate is not updated, and while it is empty OnTradeBtn sends nothing.
    if (!inverse || rate->IsNegative()) {
        engine::Log::Error("NFT_Trade: the exchange rate \"" + text + "\" is not a usable number");
        return;
    }
    _rate = text;
    if (engine::Text* label = RateText.get()) label->text = "1USDC = " + NumberText::General(*inverse) + "ZEP";
}

void NFT_Trade::Update() {
    if (_lock > 0) return;
    engine::Text* preview = BNBText.get();
    if (!preview) return;
    const std::optional<engine::Decimal> amount =
        FormInput ? NumberText::ParseTyped(FormInput->text()) : std::optional<engine::Decimal>();
    const std::optional<engine::Decimal> rate = engine::Decimal::Parse(_rate);
    // With a rate of 0.5, a typed 10 previews as 5. An unreadable amount, a missing rate or a
    // product that cannot be formed falls back to zero with two decimals.
    const std::optional<engine::Decimal> received =
        amount && rate ? engine::Decimal::Multiply(*amount, *rate) : std::nullopt;
    preview->text = received ? NumberText::General(*received) : NumberText::Fixed(engine::Decimal(), 2);
}

void NFT_Trade::OnMaxBtn() {
    if (_lock > 0 || !FormInput) return;
    const std::optional<engine::Decimal> balance = engine::Decimal::Parse(_blance);
    // Takes the whole balance, not the truncated figure on the label; with no readable balance the
    // field is emptied.
    FormInput->SetText(balance ? NumberText::Exact(*balance) : std::string());
}

void NFT_Trade::OnTradeBtn() {
    // The lock also opens after a failed rate reply, so the rate itself has to be checked as well.
    if (_lock > 0 || _rate.empty() || _exchanging) return;
    const std::optional<engine::Decimal> amount =
        FormInput ? NumberText::ParseTyped(FormInput->text()) : std::optional<engine::Decimal>();
    if (!amount) {
        TipsPanel::ShowTips("", "Enter the amount of ZEP to exchange", true);
        return;
    }
    // Raised before the request is sent, so another press finds it set and returns.
    _exchanging = true;
    // The wire takes the amount with a point, whatever the device writes.
    NFT::API::Withdraw::Instance().Withdraw_AssetsExchange(kFrom, amount->ToString(), kTo,
                                                           engine::Guarded(this, &NFT_Trade::OnExchange), this);
}

void NFT_Trade::OnExchange(std::optional<WithdrawAssetsExchangeResult> reply) {
    // Lowered before the reply is checked, so a failed exchange can be tried again.
    _exchanging = false;
    if (!reply) return;
    // A refusal shows the server's own message, or an empty one if it sent none.
    TipsPanel::ShowTips("", reply->success ? std::string("Exchange Success") : reply->msg.value_or(""), true);
}
