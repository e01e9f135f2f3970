/*
 * Bakes fonts into a FontAtlas and compares the result with what the engine's font measures, then
 * checks the quads built from it. Bake writes one face's coverage into a band the caller supplies
 * and keeps glyph records that Find returns. AppendGlyphQuads joins those records with pen
 * positions, so a face has to be baked before its text gives quads.
 */
#include <gtest/gtest.h>

#include <algorithm>

#include "platform/sdl/FontAtlas.h"
#include "platform/sdl/GlyphQuads.h"
#include "support/ShippedFonts.h"

namespace platform::sdl::test {
namespace {

using engine::FontStyle;

TEST(FontAtlas, EachFaceBakesEveryGlyphItsFontMeasuresInsideItsOwnBand) {
    FontAtlas atlas;
    for (FontStyle face : {FontStyle::Normal, FontStyle::Bold}) {
        const engine::FontRef& font = ShippedFont(face);
        std::vector<uint8_t> band;
        ASSERT_TRUE(atlas.Bake(face, font, band));
        EXPECT_EQ(atlas.fontOf(face), font);
        ASSERT_EQ(band.size(), static_cast<size_t>(FontAtlas::kWidth) * FontAtlas::kBandRows);
        // A band of the right size could still be blank, so this asks for enough texels above half
        // coverage to show that glyphs were drawn.
        EXPECT_GT(std::count_if(band.begin(), band.end(), [](uint8_t p) { return p > 128; }), 10000);

        // Texture coordinates are fractions of the whole atlas, not of one band, hence the
        // division by kHeight.
        const float top = static_cast<float>(FontAtlas::BandTop(face)) / FontAtlas::kHeight;
        // Glyphs stay above the row that separates them from the solid block.
        const float bottom =
            static_cast<float>(FontAtlas::BandTop(face) + FontAtlas::kBandRows - FontAtlas::kSolidBlock - 1) /
            FontAtlas::kHeight;
        int glyphs = 0;
        for (const engine::CodeRange& range : engine::Font::CodeRanges()) {
            for (int i = 0; i < range.count; ++i) {
                const char32_t cp = range.first + static_cast<char32_t>(i);
                const FontAtlas::Glyph* g = atlas.Find(face, cp);
                // The two must agree both ways: a glyph the font lacks must not be found, and one
                // it has must not be missing.
                ASSERT_EQ(g != nullptr, font->HasGlyph(cp)) << static_cast<int>(cp);
                if (!g) continue;
                ++glyphs;
                EXPECT_GE(g->uvMin.y, top);
                EXPECT_LE(g->uvMax.y, bottom);
                // The bitmap the atlas holds is the box the engine measured.
                EXPECT_EQ(g->offsetMin, font->glyph(cp).boxMin) << static_cast<int>(cp);
                EXPECT_EQ(g->offsetMax, font->glyph(cp).boxMax) << static_cast<int>(cp);
            }
        }
        // Without this count the loop would also pass if the font had no glyphs, since every code
        // point would be skipped.
        EXPECT_GT(glyphs, 350);
    }
}

TEST(FontAtlas, AFaceWithFixedMetricsHasNoGlyphsAndTheSolidBlockStays) {
    FontAtlas atlas;
    std::vector<uint8_t> band;
    // The band is read further down although Bake returns false, so Bake must size and fill it in
    // that case too.
    EXPECT_FALSE(atlas.Bake(FontStyle::Normal, engine::Font::Fixed(), band));
    EXPECT_EQ(atlas.Find(FontStyle::Normal, U'A'), nullptr);
    const glm::vec2 solid = FontAtlas::SolidUv();
    // Turns the coordinate back into the texel that contains it. The atlas row y then serves as a
    // row of the band, which relies on the Normal band starting at row 0.
    const int x = static_cast<int>(solid.x * FontAtlas::kWidth), y = static_cast<int>(solid.y * FontAtlas::kHeight);
    EXPECT_EQ(band[static_cast<size_t>(y) * FontAtlas::kWidth + x], 255);
    EXPECT_EQ(FontAtlas::EmptyBand(FontStyle::Normal)[static_cast<size_t>(y) * FontAtlas::kWidth + x], 255);
}

TEST(GlyphQuads, EachGlyphsBitmapSitsAtItsPenScaledToItsSize) {
    FontAtlas atlas;
    std::vector<uint8_t> band;
    ASSERT_TRUE(atlas.Bake(FontStyle::Normal, ShippedFont(), band));
    const std::vector<engine::TextGlyph> glyphs = {
        {U'H', {10, 50}, 64.0f, FontStyle::Normal},
        {U' ', {60, 50}, 64.0f, FontStyle::Normal},  // no bitmap: no quad
        {U'i', {80, 50}, 16.0f, FontStyle::Normal},
        {U'x', {90, 50}, 16.0f, FontStyle::Bold},  // the bold face is not baked: no quad
    };
    std::vector<GlyphQuad> quads;
    AppendGlyphQuads(atlas, glyphs, {100, 0}, quads);
    ASSERT_EQ(quads.size(), 2u);
    const FontAtlas::Glyph& h = *atlas.Find(FontStyle::Normal, U'H');
    // The offset {100, 0} moves the pen from 10 to 110. Size 64 doubles the baked box and size 16
    // halves it, so the bake size is 32.
    EXPECT_EQ(quads[0].min, glm::vec2(110, 50) + h.offsetMin * 2.0f);
    EXPECT_EQ(quads[0].max, glm::vec2(110, 50) + h.offsetMax * 2.0f);
    EXPECT_EQ(quads[0].uvMin, h.uvMin);
    const FontAtlas::Glyph& i = *atlas.Find(FontStyle::Normal, U'i');
    EXPECT_EQ(quads[1].max, glm::vec2(180, 50) + i.offsetMax * 0.5f);
}

}  // namespace
}  // namespace platform::sdl::test
