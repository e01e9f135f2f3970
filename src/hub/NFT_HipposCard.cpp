/*
 * Maps one hippo record onto the card's widgets, skipping those that are not set. A readable
 * avatar code goes to the layered drawing, anything else to the server picture. The labels are
 * rewritten on each call, with empty text for missing values, so a reused card keeps no figures of
 * the previous hippo.
 */
#include "hub/NFT_HipposCard.h"

#include <string>

#include "engine/core/Log.h"
#include "engine/core/Object.h"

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
        // Switched on before drawing starts: both ways of drawing start a routine on this object,
        // and its OnEnable restarts only a layered avatar.
        icon->gameObject().SetActive(true);
        const std::string avatar = data.avatar.value_or("");
        const bool readable = !avatar.empty() && NFT_HipposImage::CovertAvatar(avatar);
        if (!avatar.empty() && !readable) {
            engine::Log::Error("NFT_HipposCard: hippo " + data.IDName() + " has the avatar code \"" + avatar +
                               "\", not 13 hexadecimal pairs; showing its server picture");
        }
        if (readable) {
            icon->SetAvatar(avatar);
        } else {
            icon->SetData(data);
        }
    }
    SetText(TokenText, data.IDName());
    const auto& properties = data.HipposProperties();
    // A hippo without readable properties (or with fewer than two efficiency bounds) shows no figures.
    const auto* efficiency = properties && properties->efficiency ? &*properties->efficiency : nullptr;
    // A list with a single bound gives empty text, not half a range; bounds after the second are
    // ignored.
    SetText(EfficiencyText, efficiency && efficiency->size() >= 2
                                ? std::to_string((*efficiency)[0]) + "~" + std::to_string((*efficiency)[1])
                                : "");
    SetText(HealthText, properties ? std::to_string(properties->health) : "");
    SetText(StaminaText, properties ? std::to_string(properties->stamina) : "");
    if (AdvTag) AdvTag->gameObject().SetActive(data.type != 0);
}
