/*
 * Rasterises each face's glyphs into its own band of a shared atlas and records where every bitmap
 * lies. Bake fills a band-sized buffer for the caller and rebuilds the face's glyph table, which
 * Find then reads. Texture coordinates are relative to the whole atlas, while the buffer covers
 * only the band.
 */
#include "platform/sdl/FontAtlas.h"

#include <fmt/format.h>
#include <algorithm>
#include <stb_truetype.h>

#include "engine/core/Log.h"

namespace platform::sdl {

std::vector<uint8_t> FontAtlas::EmptyBand(engine::FontStyle face) {
    std::vector<uint8_t> pixels(static_cast<size_t>(kWidth) * kBandRows, 0);
    if (Band(face) == 0) {
        // The band's last 4 rows, 212 to 215, get 4 solid texels at the left, where SolidUv
        // points.
        for (int y = kBandRows - kSolidBlock; y < kBandRows; ++y) {
            std::fill_n(pixels.begin() + static_cast<ptrdiff_t>(y) * kWidth, kSolidBlock, uint8_t{255});
        }
    }
    return pixels;
}

bool FontAtlas::Bake(engine::FontStyle face, const engine::FontRef& font, std::vector<uint8_t>& bandPixels) {
    BandGlyphs& band = bands_[Band(face)];
    // Recorded before anything can fail, so fontOf also names a font that could not be baked. The
    // old glyphs go and the buffer is reset first, so a failure leaves a band without glyphs but
    // with its solid block.
    band.font = font;
    band.glyphs.clear();
    bandPixels = EmptyBand(face);
    if (!font || font->fixed()) {
        engine::Log::Warning(fmt::format("font: no font file for {} text, its glyphs are not drawn",
                                         face == engine::FontStyle::Bold ? "bold" : "normal"));
        return false;
    }
    const std::span<const uint8_t> ttf = font->bytes();
    stbtt_fontinfo info;
    // Parsing here only checks the file, as the packer reads the bytes again itself.
    const int offset = stbtt_GetFontOffsetForIndex(ttf.data(), 0);
    if (offset < 0 || stbtt_InitFont(&info, ttf.data(), offset) == 0) {
        engine::Log::Error(fmt::format("font: {} cannot be rasterised", font->name()));
        return false;
    }

    stbtt_pack_context pack;
    // One texel of padding keeps bilinear samples from reaching a neighbour, and one empty row keeps
    // them from the solid block below the glyphs.
    const int packedRows = kBandRows - kSolidBlock - 1;
    if (stbtt_PackBegin(&pack, bandPixels.data(), kWidth, packedRows, kWidth, 1, nullptr) == 0) return false;
    const float top = static_cast<float>(BandTop(face));
    const glm::vec2 atlasSize(kWidth, kHeight);
    bool packedAll = true;
    for (const engine::CodeRange& range : engine::Font::CodeRanges()) {
        std::vector<stbtt_packedchar> packed(static_cast<size_t>(range.count));
        stbtt_pack_range pr{};
        // STBTT_POINT_SIZE scales by the em square instead of by ascent to descent; the size must
        // match the one layout measured with.
        pr.font_size = STBTT_POINT_SIZE(engine::Font::kBakeSize);
        pr.first_unicode_codepoint_in_range = static_cast<int>(range.first);
        pr.num_chars = range.count;
        pr.chardata_for_range = packed.data();
        // The call stands before the && so that later ranges are still packed after one has
        // failed.
        packedAll = stbtt_PackFontRanges(&pack, ttf.data(), 0, &pr, 1) == 1 && packedAll;
        for (int i = 0; i < range.count; ++i) {
            const char32_t cp = range.first + static_cast<char32_t>(i);
            // The same glyphs as the engine font measured: the ones the file has, and the space.
            if (!font->HasGlyph(cp)) continue;
            const stbtt_packedchar& c = packed[static_cast<size_t>(i)];
            Glyph g;
            // Packer rows count from the band's top: row 10 of the second band is atlas row 226.
            g.uvMin = glm::vec2(c.x0, c.y0 + top) / atlasSize;
            g.uvMax = glm::vec2(c.x1, c.y1 + top) / atlasSize;
            g.offsetMin = {c.xoff, c.yoff};
            g.offsetMax = {c.xoff2, c.yoff2};
            band.glyphs[cp] = g;
        }
    }
    stbtt_PackEnd(&pack);
    // The band holds the glyphs now, and layout has its metrics: the file may go until it is needed.
    font->ReleaseBytes();
    if (!packedAll)
        engine::Log::Warning(fmt::format("font: the glyph atlas is full, some glyphs of {} are missing", font->name()));
    return true;
}

// The pointer lasts until the face is baked again, which clears the table.
const FontAtlas::Glyph* FontAtlas::Find(engine::FontStyle face, char32_t codepoint) const {
    const auto& glyphs = bands_[Band(face)].glyphs;
    auto it = glyphs.find(codepoint);
    return it == glyphs.end() ? nullptr : &it->second;
}

}  // namespace platform::sdl
