/*
 * Derives a hippo's identity, label and quality name from its record, and turns its two embedded
 * JSON texts into records when first asked. The parsed records are held in mutable members, so
 * const readers can fill them.
 */
#include "server/api/NFTSData.h"

#include <array>

#include "engine/json/Record.h"

namespace {

// Once a record is held the text is not looked at again, so a later change to the text alone goes
// unseen. An absent or empty text leaves nothing held, and the next call tries again.
template <class T>
void ReadHeld(const std::optional<std::string>& text, std::optional<T>& held) {
    if (held || !text || text->empty()) return;
    held = engine::json::ReadStrict<T>(*text);
}

}  // namespace

std::string NFTSData::ID() const {
    if (tokenAddress) return *tokenAddress;
    return std::to_string(id);
}

std::string NFTSData::IDName() const {
    const std::optional<::HipposPersonalized>& personal = HipposPersonalized();
    // With token id 0, `nftId` 42 and `id` 7 the label is "#42".
    if (personal && personal->tokenId != 0) return "#" + std::to_string(personal->tokenId);
    if (nftId != 0) return "#" + std::to_string(nftId);
    return "#" + std::to_string(id);
}

std::string NFTSData::QualityName() const {
    static constexpr std::array<const char*, 7> kNames = {"free", "common", "uncommon", "rare",
                                                          "epic", "legend", "mythology"};
    // The range is checked before the cast, since a negative quality, such as the default -1,
    // would become a huge index.
    if (quality < 0 || quality >= static_cast<int64_t>(kNames.size())) return "?";
    return kNames[static_cast<size_t>(quality)];
}

const std::optional<::HipposPersonalized>& NFTSData::HipposPersonalized() const {
    ReadHeld(personalized, _personalized);
    return _personalized;
}

void NFTSData::SetHipposPersonalized(const ::HipposPersonalized& value) {
    _personalized = value;
    personalized = engine::json::WriteLenient(value);
}

const std::optional<::HipposProperties>& NFTSData::HipposProperties() const {
    ReadHeld(properties, _properties);
    return _properties;
}
