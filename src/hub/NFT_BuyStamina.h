/*
 * A potion panel that adds only its product name and its two buttons; the purchase itself is Buy()
 * of the base class, started by a click on the buy button.
 */
#pragma once
#include <string_view>

#include "engine/ui/Button.h"
#include "hub/PotionPanel.h"

// Buys the "Potion Of Stamina" ("UI/NFT_BuyStamina").
class NFT_BuyStamina : public PotionPanel {
public:
    ENGINE_COMPONENT(NFT_BuyStamina)

    static constexpr std::string_view kProductName = "Potion Of Stamina";

    engine::Handle<engine::Button> BuyBtn;
    engine::Handle<engine::Button> CloseBtn;

    static constexpr auto Fields() {
        using engine::json::Field;
        // The base panel's fields are listed along with the two buttons, since leaving them out
        // would drop them from this panel's data. The quoted names are the JSON keys, so they have
        // to stay as the stored panels spell them.
        return engine::json::Fields(UIInterface::Fields(), Field("BuyBtn", &NFT_BuyStamina::BuyBtn),
                                    Field("CloseBtn", &NFT_BuyStamina::CloseBtn));
    }

    void OnBuyBtn() { Buy(); }

protected:
    void Awake() override;
    std::string_view ProductName() const override { return kProductName; }
};
