/*
 * Runs the result panel: it reports the level, counts the reward up and switches on the part of
 * the panel that fits the outcome. The steps depend on each other: the hippo list sets `_active`,
 * then the earnings are requested, and their reply picks the variant. When stamina has run out,
 * the shop's product list is needed before a variant can be chosen. The skip button appears with
 * the timer or with the earnings reply, whichever comes first, so a failed request does not lock
 * the player in.
 */
#include "hub/NFT_Result.h"

#include <cmath>
#include <functional>
#include <limits>
#include <utility>

#include "engine/core/Guarded.h"
#include "engine/core/Log.h"
#include "frame/MonoTimer.h"
#include "hub/HubPanels.h"
#include "hub/ZepBalance.h"
#include "server/api/Game.h"
#include "server/api/NFTS.h"
#include "server/api/Shop.h"
#include "server/api/Withdraw.h"

namespace {

void Listen(engine::Handle<engine::Button>& button, NFT_Result* panel, void (NFT_Result::*handler)()) {
    if (engine::Button* b = button.get()) b->onClick.AddListener(panel, handler);
}

}  // namespace

void NFT_Result::Awake() {
    Listen(SkipBtn, this, &NFT_Result::OnSkipBtn);
    Listen(ReplenishStaminaBtn, this, &NFT_Result::OnReplenishStaminaBtn);
    Listen(RestoreHealthBtn, this, &NFT_Result::OnRestoreHealthBtn);
    Listen(JionDiscordBtn, this, &NFT_Result::OnJionDiscordBtn);
    Listen(DiscordBtn, this, &NFT_Result::OnDiscordBtn);
    Listen(DiscordBtn2, this, &NFT_Result::OnDiscordBtn);
    Listen(WithdrawBtn, this, &NFT_Result::OnWithdrawBtn);
}

void NFT_Result::Show() {
    gameObject().SetActive(true);
    if (engine::Button* skip = SkipBtn.get()) skip->gameObject().SetActive(false);
    MonoTimer::Start(kSkipSeconds, nullptr, engine::Guarded(this, &NFT_Result::ShowSkip), &gameObject());
    RefreshTopRewardText(true);
    NFT::API::NFTS::Instance().NFTS_MyHippos(engine::Guarded(this, &NFT_Result::OnHippos), this);
}

void NFT_Result::Close() {
    // Set before the destruction, so a Close that comes in during it or from the completion
    // returns at once.
    if (_closed) return;
    _closed = true;
    // Read now: the panel and its members go with the destruction.
    std::function<void()> complete = std::move(OnComplete);
    scene().DestroyImmediate(&gameObject());
    // Uses the local alone, as the members are gone by now.
    if (complete) complete();
}

// While the skip button is hidden, the back press is consumed without closing. False means the
// panel did not handle it.
bool NFT_Result::HandleBack() {
    if (!closeOnBack) return false;
    const engine::Button* skip = SkipBtn.get();
    if (skip && skip->gameObject().activeSelf()) Close();
    return true;
}

void NFT_Result::ShowSkip() {
    // Shown once and for good: the later of the two reasons changes nothing.
    if (engine::Button* skip = SkipBtn.get()) skip->gameObject().SetActive(true);
}

// The variant's number is the index into `ResultTypes`, so the enum and the panel's list must keep
// the same order. Nothing is switched off here.
void NFT_Result::SwitchOn(Variant variant) {
    const auto index = static_cast<size_t>(variant);
    if (index >= ResultTypes.size() || !ResultTypes[index]) {
        engine::Log::Error("NFT_Result: no ResultTypes" + std::to_string(index) + " in the panel");
        return;
    }
    ResultTypes[index]->SetActive(true);
}

void NFT_Result::OnHippos(std::optional<NFTSMyHipposResult> reply) {
    // Without the player's hippos the level is not reported; the skip button comes with the timer.
    if (!reply || !reply->success) return;
    // Stored before the earnings request, because OnEarned chooses the variant by it.
    _active = HasSpecialHippo(*reply);
    // A second Show brings another list, which may update `_active` but must not report the level
    // again.
    if (_reported) return;
    _reported = true;
    NFT::API::Game::Instance().Game_EarnedCalculation(engine::Guarded(this, &NFT_Result::OnEarned), this);
}

void NFT_Result::OnEarned(std::optional<GameEarnedCalculationResult> reply) {
    if (!reply) return;
    ShowSkip();
    if (reply->success) {
        // Stored before the timer starts, since both of its callbacks read it.
        _earned = reply->data;
        SetReward("0");
        MonoTimer::Start(kCountUpSeconds, engine::Guarded(this, &NFT_Result::OnCountUp),
                         engine::Guarded(this, &NFT_Result::OnCountUpDone), &gameObject());
    }
    // A failure other than lack of health gives no variant here; lack of stamina goes on to the
    // product list below.
    if (const std::optional<Variant> variant = EarnedVariant(*reply, _active)) SwitchOn(*variant);
    // Asks for the balance again after the earnings, keeping the old line until the answer
    // arrives.
    if (reply->success) RefreshTopRewardText(false);
    if (!reply->success && reply->code == kNoStamina) {
        NFT::API::Shop::Instance().Shop_productList(engine::Guarded(this, &NFT_Result::OnProducts), this);
    }
}

void NFT_Result::OnProducts(std::optional<ShopProductListResult> reply) {
    if (const std::optional<Variant> variant = StaminaVariant(reply)) SwitchOn(*variant);
}

void NFT_Result::OnCountUp(float left) { SetReward(std::to_string(CountUpValue(left, _earned))); }

// Writes the exact amount, as the counted values pass through a float and are limited to 32 bits:
// 16777217 would end as 16777216.
void NFT_Result::OnCountUpDone() { SetReward(std::to_string(_earned)); }

void NFT_Result::SetReward(const std::string& text) {
    if (engine::Text* reward = RewardText.get()) reward->text = text;
}

void NFT_Result::RefreshTopRewardText(bool isClear) {
    if (isClear) {
        if (engine::Text* top = TopRewardText.get()) top->text = "0=$0";
    }
    // Owned by the server object: it completes after a skip too, and then finds no panel to write.
    NFT::API::Withdraw::Instance().Withdraw_AssetsBalance(engine::Guarded(this, &NFT_Result::OnBalance), nullptr);
}

void NFT_Result::OnBalance(std::optional<WithdrawAssetsBalanceResult> reply) {
    const std::optional<engine::Decimal> zep = ZepBalance::Find(reply);
    // Without a ZEP balance the line stays as it was.
    if (!zep) return;
    if (engine::Text* top = TopRewardText.get()) top->text = ZepBalance::RewardLine(*zep);
}

bool NFT_Result::HasSpecialHippo(const NFTSMyHipposResult& hippos) {
    if (!hippos.data) return false;
    for (const NFTSData& hippo : *hippos.data) {
        if (hippo.type == kSpecialHippoType) return true;
    }
    return false;
}

// Success with a special hippo gives `kEarnedSpecial`, without one `kEarned`; `kNoHealth` splits
// the same way.
std::optional<NFT_Result::Variant> NFT_Result::EarnedVariant(const GameEarnedCalculationResult& earned, bool active) {
    if (earned.success) return active ? kEarnedSpecial : kEarned;
    if (earned.code == kNoHealth) return active ? kHealthOutSpecial : kHealthOut;
    return std::nullopt;
}

std::optional<NFT_Result::Variant> NFT_Result::StaminaVariant(const std::optional<ShopProductListResult>& products) {
    // Without the list the potion counts as cooling down: the player is not sent to a shop that may refuse.
    if (!products || !products->success) return kStaminaPotionCooling;
    // A successful reply without data, or a list without the potion, gives none, and OnProducts
    // then switches nothing on.
    if (!products->data) return std::nullopt;
    for (const ProductData& product : *products->data) {
        // The first product with the potion's name decides.
        if (product.productName != kStaminaPotion) continue;
        const std::optional<CoolDownTime>& coolDown = product.coolDownTime;
        const bool noUnit = !coolDown || !coolDown->unit || coolDown->unit->empty();
        // A duration of 1 with a unit counts as cooling, 0 with a unit as ready; without a unit
        // the duration is ignored.
        const bool cooling = !noUnit && coolDown->duration >= 1;
        return cooling ? kStaminaPotionCooling : kStaminaPotionReady;
    }
    return std::nullopt;
}

// `left` is the share of the count still to go: 0.75 left of 200 earned gives 0.25 * 200 = 50, and
// 0 left gives the full 200.
int32_t NFT_Result::CountUpValue(float left, int64_t earned) {
    const float value = (1.0f - left) * static_cast<float>(earned);
    // Truncated toward zero; a value beyond the 32-bit range stays at its edge.
    if (std::isnan(value)) return 0;
    // The limits are tested before the cast, because converting a float outside the target's range
    // is undefined. 2147483648 is 2^31, which a float holds exactly, unlike the largest 32-bit
    // integer.
    if (value >= 2147483648.0f) return std::numeric_limits<int32_t>::max();
    if (value <= -2147483648.0f) return std::numeric_limits<int32_t>::min();
    return static_cast<int32_t>(value);
}

// Leads to the same screen as the hub's energy button.
void NFT_Result::OnReplenishStaminaBtn() { HubPanels::Open("ReplenishStaminaBtn", "NFT_BuyStamina"); }

void NFT_Result::OnRestoreHealthBtn() { HubPanels::Open("RestoreHealthBtn", "NFT_Renew"); }

void NFT_Result::OnJionDiscordBtn() { HubPanels::OpenDiscord(); }

void NFT_Result::OnDiscordBtn() { HubPanels::OpenDiscord(); }

// Leads to the same screen as the hub's coin button.
void NFT_Result::OnWithdrawBtn() { HubPanels::Open("WithdrawBtn", "NFT_Blance"); }
