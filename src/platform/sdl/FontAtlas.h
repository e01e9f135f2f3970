#pragma once
#include <array>
#include <cstdint>
#include <span>
#include <unordered_map>
#include <vector>

#include <glm/vec2.hpp>

#include "engine/text/Font.h"
#include "engine/ui/FontStyle.h"

namespace platform::sdl {

// The glyph bitmaps of the UI's faces in one 8-bit coverage atlas, one band of rows per face, so all
// text and plain colours share one texture. A band is rasterised from its engine font's own file at
// the engine's bake size; where glyphs go and how far apart (advances, kerning) is the engine's
// layout, so the atlas keeps only where each bitmap lies and how it sits on the pen. Bilinear
// sampling without mipmaps keeps glyphs smooth at the sizes a phone-sized window shows.
class FontAtlas {
public:
    struct Glyph {
        glm::vec2 uvMin{0.0f}, uvMax{0.0f};  // atlas texture coordinates
        glm::vec2 offsetMin{0.0f},
            offsetMax{0.0f};  // bitmap corners from the pen on the baseline, y down, at bake size
        glm::ivec2 texelMin{0}, texelMax{0};  // the bitmap's texels in its band's coverage
    };

    static constexpr int kWidth = 1024;
    static constexpr int kBandRows = 216;  // the baked ranges fill 175 rows of the normal face, 205 of the bold
    static constexpr int kBands = static_cast<int>(engine::kFontStyleCount);
    // Below the bands, rows for outline glyphs baked as they are first drawn (OutlineAtlas).
    static constexpr int kOutlineTop = kBandRows * kBands;
    static constexpr int kOutlineRows = 256;
    static constexpr int kHeight = kOutlineTop + kOutlineRows;
    // A fully covered block in the bottom-left corner of the first band, below its glyphs: plain
    // colours sample it, so they share the atlas's draws.
    static constexpr int kSolidBlock = 4;

    // A face's band (kWidth x kBandRows coverage) before it is baked: empty but for the solid block.
    static std::vector<uint8_t> EmptyBand(engine::FontStyle face);
    // Where the solid block's texels are, away from its edges so bilinear samples stay inside.
    static glm::vec2 SolidUv() {
        return {kSolidBlock * 0.5f / kWidth, (kBandRows - kSolidBlock * 0.5f) / static_cast<float>(kHeight)};
    }
    static int BandTop(engine::FontStyle face) { return Band(face) * kBandRows; }

    // Rasterises font into the face's band, replacing what it held, and puts the band's rows
    // (kWidth x kBandRows coverage) in bandPixels. False, with a log line, when the font has no file
    // (fixed metrics) or its file cannot be rasterised; the face then draws no glyphs.
    bool Bake(engine::FontStyle face, const engine::FontRef& font, std::vector<uint8_t>& bandPixels);
    // The font the face was last baked from (or tried to be); none before.
    const engine::FontRef& fontOf(engine::FontStyle face) const { return bands_[Band(face)].font; }
    // The glyph of a code point in a face; none when the face lacks it.
    const Glyph* Find(engine::FontStyle face, char32_t codepoint) const;
    // The face's band as last baked (kWidth x kBandRows coverage; empty before), which outlines
    // are grown from.
    std::span<const uint8_t> coverage(engine::FontStyle face) const { return bands_[Band(face)].coverage; }

private:
    static int Band(engine::FontStyle face) { return static_cast<int>(face) % kBands; }

    struct BandGlyphs {
        engine::FontRef font;
        std::unordered_map<char32_t, Glyph> glyphs;
        std::vector<uint8_t> coverage;
    };
    std::array<BandGlyphs, kBands> bands_;
};

}  // namespace platform::sdl
