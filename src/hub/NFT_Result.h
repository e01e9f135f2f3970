#pragma once
#include <cstdint>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "engine/ui/Button.h"
#include "engine/ui/Text.h"
#include "frame/CompletablePanel.h"
#include "server/api/GameRecords.h"
#include "server/api/NFTSData.h"
#include "server/api/ShopRecords.h"
#include "server/api/WithdrawRecords.h"

// The level result ("UI/NFT_Result"), opened by NFTServer.GameResult after a cleared level: it reports
// the level to the server (game:earnedCalculation), counts the earnings up, shows the player's ZEP
// and, when the server refuses, the variant that leads to stamina, health or the community. Closing
// it (the skip button) destroys it and hands back to the win screen through OnComplete.
class NFT_Result : public CompletablePanel {
public:
    ENGINE_COMPONENT(NFT_Result)

    // The variants of ResultTypes.
    enum Variant : int {
        kStaminaPotionReady = 0,
        kStaminaPotionCooling = 1,
        kHealthOutSpecial = 2,
        kHealthOut = 3,
        kEarnedSpecial = 4,
        kEarned = 5,
        kVariantCount = 6,
    };
    static constexpr float kSkipSeconds = 10.0f;
    static constexpr float kCountUpSeconds = 1.0f;
    static constexpr int64_t kSpecialHippoType = 1;
    static constexpr std::string_view kNoHealth = "SD071";
    static constexpr std::string_view kNoStamina = "SD072";
    static constexpr std::string_view kStaminaPotion = "Potion Of Stamina";

    engine::Handle<engine::Button> ReplenishStaminaBtn;
    engine::Handle<engine::Button> JionDiscordBtn;
    engine::Handle<engine::Button> RestoreHealthBtn;
    engine::Handle<engine::Button> DiscordBtn;
    engine::Handle<engine::Button> DiscordBtn2;
    engine::Handle<engine::Button> WithdrawBtn;
    engine::Handle<engine::Button> SkipBtn;
    engine::Handle<engine::Text> RewardText;
    engine::Handle<engine::Text> TopRewardText;
    std::vector<engine::Handle<engine::Object>> ResultTypes;

    static constexpr auto Fields() {
        using engine::json::Field;
        using R = NFT_Result;
        return engine::json::Fields(
            UIInterface::Fields(), Field("ReplenishStaminaBtn", &R::ReplenishStaminaBtn),
            Field("JionDiscordBtn", &R::JionDiscordBtn), Field("RestoreHealthBtn", &R::RestoreHealthBtn),
            Field("DiscordBtn", &R::DiscordBtn), Field("DiscordBtn2", &R::DiscordBtn2),
            Field("WithdrawBtn", &R::WithdrawBtn), Field("SkipBtn", &R::SkipBtn), Field("RewardText", &R::RewardText),
            Field("TopRewardText", &R::TopRewardText), Field("ResultTypes", &R::ResultTypes));
    }

    void Show() override;
    // Destroys the panel, then runs OnComplete once.
    void Close() override;
    // Resets the balance line to "0=$0" when asked, then fetches it again.
    void RefreshTopRewardText(bool isClear);

    // With closeOnBack, the back key closes the panel only once the skip button is offered; before
    // that the key stops here, so it never reaches the win screen below.
    [[nodiscard]] bool HandleBack() override;

    // The rules the replies are read by.
    [[nodiscard]] static bool HasSpecialHippo(const NFTSMyHipposResult& hippos);
    // The variant of an earnings reply: granted, or refused for health (SD071); none for the other
    // refusals (SD072 asks for the product list first).
    [[nodiscard]] static std::optional<Variant> EarnedVariant(const GameEarnedCalculationResult& earned, bool active);
    // SD072's variant from the product list reply: none when the list has no "Potion Of Stamina".
    [[nodiscard]] static std::optional<Variant> StaminaVariant(const std::optional<ShopProductListResult>& products);
    // The count-up's text value with `left` of the second still to go (1 down to 0): (1 - left) x
    // earned in single precision, truncated toward zero.
    [[nodiscard]] static int32_t CountUpValue(float left, int64_t earned);

    void OnSkipBtn() { Close(); }
    void OnReplenishStaminaBtn();
    void OnRestoreHealthBtn();
    void OnJionDiscordBtn();
    void OnDiscordBtn();
    void OnWithdrawBtn();

protected:
    void Awake() override;

private:
    void ShowSkip();
    void SwitchOn(Variant variant);
    void OnHippos(std::optional<NFTSMyHipposResult> reply);
    void OnEarned(std::optional<GameEarnedCalculationResult> reply);
    void OnProducts(std::optional<ShopProductListResult> reply);
    void OnBalance(std::optional<WithdrawAssetsBalanceResult> reply);
    void OnCountUp(float left);
    void OnCountUpDone();
    void SetReward(const std::string& text);

    bool _active = false;
    bool _closed = false;
    // The level is reported once per result screen, even when it is shown again.
    bool _reported = false;
    int64_t _earned = 0;
};
