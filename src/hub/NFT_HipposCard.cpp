#include "hub/NFT_HipposCard.h"

#include <string>

#include "engine/core/Object.h"
#include "hub/HippoFigures.h"

namespace {

void SetText(const engine::Handle<engine::Text>& label, std::string text) {
    if (label) label->text = std::move(text);
}

}  // namespace

void NFT_HipposCard::Awake() {
    if (Icon) Icon->gameObject().SetActive(false);
}

void NFT_HipposCard::SetData(const NFTSData& data) {
    if (NFT_HipposImage* icon = Icon.get()) {
        icon->gameObject().SetActive(true);
        icon->Draw(data);
    }
    SetText(TokenText, data.IDName());
    const auto& properties = HippoFigures::PropertiesOrLog(data, "NFT_HipposCard");
    // A hippo without readable properties (or with fewer than two efficiency bounds) shows no figures.
    SetText(EfficiencyText, properties ? HippoFigures::EfficiencyText(*properties) : "");
    SetText(HealthText, properties ? std::to_string(properties->health) : "");
    SetText(StaminaText, properties ? std::to_string(properties->stamina) : "");
    if (AdvTag) AdvTag->gameObject().SetActive(data.type != 0);
}
