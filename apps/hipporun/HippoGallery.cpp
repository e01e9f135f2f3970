/*
 * Fills a grid of cells with random avatar codes, giving each cell's picture and label the same
 * code. Start makes the first set, and each press of the shuffle button builds the list again with
 * new ones.
 */
#include "HippoGallery.h"

#include <algorithm>

#include <fmt/format.h>

#include "engine/core/Engine.h"
#include "engine/core/Object.h"
#include "engine/ui/Text.h"
#include "hub/NFT_HipposImage.h"

std::string HippoGallery::RandomCode() {
    engine::Engine* engine = engine::Engine::Current();
    std::string code;
    for (size_t i = 0; i < NFT_HipposImage::kLayers; ++i) {
        // Range leaves out its upper bound, so values are 1 to 6, and a 3 is written as "03". With
        // no current engine there is no random source and each layer becomes "01".
        code += fmt::format("{:02x}", engine ? engine->random().Range(1, 7) : 1);
    }
    return code;
}

void HippoGallery::Start() {
    cells_ = engine::RowList(cell, cells);
    if (shuffleBtn) shuffleBtn->onClick.AddListener(this, &HippoGallery::Shuffle);
    Shuffle();
}

void HippoGallery::Shuffle() {
    // A gallery that cannot be built has logged why.
    (void)cells_.Build(static_cast<size_t>(std::max(count, 0)), [this](engine::Object& c, size_t) { FillCell(c); });
}

void HippoGallery::FillCell(engine::Object& c) {
    const std::string code = RandomCode();
    engine::Object* icon = c.Find("Icon");
    if (auto* image = icon ? icon->GetComponent<NFT_HipposImage>() : nullptr) image->SetAvatar(code);
    engine::Object* label = c.Find("Code");
    if (auto* text = label ? label->GetComponent<engine::Text>() : nullptr) text->text = code;
}
