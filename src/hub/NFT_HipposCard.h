#pragma once
#include "engine/ui/Image.h"
#include "engine/ui/Text.h"
#include "hub/NFT_HipposImage.h"
#include "server/api/NFTSData.h"

// A compact hippo card: its picture, token number, earning efficiency, health and stamina, and a tag
// for special hippos (type not 0). The picture stays hidden until the card has a hippo.
class NFT_HipposCard : public engine::Component {
public:
    ENGINE_COMPONENT(NFT_HipposCard)

    engine::Handle<NFT_HipposImage> Icon;
    engine::Handle<engine::Text> TokenText;
    engine::Handle<engine::Text> EfficiencyText;
    engine::Handle<engine::Text> HealthText;
    engine::Handle<engine::Text> StaminaText;
    engine::Handle<engine::Image> AdvTag;

    static constexpr auto Fields() {
        using engine::json::Field;
        return engine::json::Fields(
            Field("Icon", &NFT_HipposCard::Icon), Field("TokenText", &NFT_HipposCard::TokenText),
            Field("EfficiencyText", &NFT_HipposCard::EfficiencyText), Field("HealthText", &NFT_HipposCard::HealthText),
            Field("StaminaText", &NFT_HipposCard::StaminaText), Field("AdvTag", &NFT_HipposCard::AdvTag));
    }

    void SetData(const NFTSData& data);

protected:
    void Awake() override;
};
