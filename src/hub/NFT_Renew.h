#pragma once
#include <optional>
#include <string>
#include <string_view>

#include "engine/ui/Button.h"
#include "hub/NFT_HipposCard.h"
#include "hub/PotionPanel.h"
#include "server/api/GameRecords.h"
#include "server/api/NFTSData.h"

// Buys the "Potion Of Health" ("UI/NFT_Renew") and shows the card of the hippo in use meanwhile.
class NFT_Renew : public PotionPanel {
public:
    ENGINE_COMPONENT(NFT_Renew)

    static constexpr std::string_view kProductName = "Potion Of Health";

    engine::Handle<engine::Button> RenewBtn;
    engine::Handle<engine::Button> CloseBtn;
    engine::Handle<NFT_HipposCard> Hippo;

    static constexpr auto Fields() {
        using engine::json::Field;
        return engine::json::Fields(UIInterface::Fields(), Field("RenewBtn", &NFT_Renew::RenewBtn),
                                    Field("CloseBtn", &NFT_Renew::CloseBtn), Field("Hippo", &NFT_Renew::Hippo));
    }

    // Also fetches the hippo in use for the card.
    void Show() override;
    void OnRenewBtn() { Buy(); }

protected:
    void Awake() override;
    std::string_view ProductName() const override { return kProductName; }

private:
    void OnUsingHippo(std::optional<GameGetUsingHippoResult> reply);
    void OnHippos(const std::string& usedid, std::optional<NFTSMyHipposResult> reply);
};
