#include <gtest/gtest.h>

#include <algorithm>

#include "platform/sdl/GlyphDilation.h"
#include "platform/sdl/GlyphQuads.h"
#include "platform/sdl/OutlineAtlas.h"
#include "support/ShippedFonts.h"

namespace platform::sdl::test {
namespace {

using engine::FontStyle;

uint8_t TexelAt(const DilatedCoverage& d, int x, int y) {
    return d.texels[static_cast<size_t>(y) * static_cast<size_t>(d.size.x) + static_cast<size_t>(x)];
}

TEST(GlyphDilation, ATexelGrowsIntoADiscOfTheRadiusWithASoftEdge) {
    // One covered texel in the middle of a 3 x 3 glyph, in a wider coverage whose other texels must
    // not be read.
    std::vector<uint8_t> coverage(5 * 3, 255);
    for (int y = 0; y < 3; ++y)
        for (int x = 1; x < 4; ++x) coverage[static_cast<size_t>(y * 5 + x)] = 0;
    coverage[1 * 5 + 2] = 255;
    const DilatedCoverage d = DilateCoverage(coverage, 5, {1, 0}, {4, 3}, 2.0f, 4);
    ASSERT_EQ(d.size, glm::ivec2(11, 11));
    const glm::ivec2 centre(5, 5);
    struct Case {
        glm::ivec2 step;
        int min, max;
    };
    const Case cases[] = {
        {{0, 0}, 255, 255}, {{2, 0}, 255, 255}, {{1, 1}, 255, 255}, {{0, -2}, 255, 255},  // within the radius
        {{2, 1}, 150, 230},  // 2.24 away: partly
        {{2, 2}, 20, 80},  // 2.83 away: barely
        {{3, 0}, 0, 0},  // a texel beyond the radius and its edge
        {{-5, -5}, 0, 0},  // the pad
    };
    for (const Case& c : cases) {
        const uint8_t v = TexelAt(d, centre.x + c.step.x, centre.y + c.step.y);
        EXPECT_GE(v, c.min) << c.step.x << "," << c.step.y;
        EXPECT_LE(v, c.max) << c.step.x << "," << c.step.y;
    }
    // The outermost texels stay empty, so bilinear samples at a quad's edge read nothing.
    for (int i = 0; i < d.size.x; ++i) {
        EXPECT_EQ(TexelAt(d, i, 0), 0);
        EXPECT_EQ(TexelAt(d, 0, i), 0);
        EXPECT_EQ(TexelAt(d, i, d.size.y - 1), 0);
        EXPECT_EQ(TexelAt(d, d.size.x - 1, i), 0);
    }
}

TEST(GlyphDilation, APartlyCoveredTexelReachesAsFarAsItsCoverage) {
    // Half covered: its edge runs through its middle, so the outline ends half a texel nearer.
    const std::vector<uint8_t> half = {128};
    const DilatedCoverage d = DilateCoverage(half, 1, {0, 0}, {1, 1}, 1.0f, 2);
    EXPECT_EQ(TexelAt(d, 2, 2), 255);
    EXPECT_NEAR(TexelAt(d, 3, 2), 128, 2);
    EXPECT_EQ(TexelAt(d, 4, 2), 0);
}

class OutlineAtlasTest : public ::testing::Test {
protected:
    void SetUp() override {
        std::vector<uint8_t> band;
        ASSERT_TRUE(atlas.Bake(FontStyle::Normal, ShippedFont(), band));
    }
    FontAtlas atlas;
    OutlineAtlas outlines;
};

TEST_F(OutlineAtlasTest, AnOutlineGlyphIsTheGlyphGrownInTheOutlineRowsAndBakedOnce) {
    const FontAtlas::Glyph& fill = *atlas.Find(FontStyle::Normal, U'H');
    const FontAtlas::Glyph* outline = outlines.Find(atlas, FontStyle::Normal, U'H', 3.0f);
    ASSERT_NE(outline, nullptr);
    // Three texels of outline and one empty: four on each side of the glyph's bitmap.
    EXPECT_EQ(outline->offsetMin, fill.offsetMin - 4.0f);
    EXPECT_EQ(outline->offsetMax, fill.offsetMax + 4.0f);
    EXPECT_EQ(outline->texelMax - outline->texelMin, fill.texelMax - fill.texelMin + 8);
    EXPECT_GE(outline->texelMin.y, FontAtlas::kOutlineTop);
    EXPECT_LE(outline->texelMax.y, FontAtlas::kHeight);
    EXPECT_FLOAT_EQ(outline->uvMin.y, static_cast<float>(outline->texelMin.y) / FontAtlas::kHeight);

    std::vector<OutlineAtlas::Patch> patches = outlines.TakePatches();
    ASSERT_EQ(patches.size(), 1u);
    EXPECT_EQ(glm::ivec2(patches[0].x, patches[0].y), outline->texelMin);
    // Wherever the glyph has ink, its outline is solid.
    const auto band = atlas.coverage(FontStyle::Normal);
    for (int y = fill.texelMin.y; y < fill.texelMax.y; ++y) {
        for (int x = fill.texelMin.x; x < fill.texelMax.x; ++x) {
            if (band[static_cast<size_t>(y) * FontAtlas::kWidth + static_cast<size_t>(x)] < 255) continue;
            const glm::ivec2 at = glm::ivec2(x, y) - fill.texelMin + 4;
            ASSERT_EQ(patches[0].coverage[static_cast<size_t>(at.y * patches[0].size.x + at.x)], 255);
        }
    }

    // Widths that round to the same half texel share it; another width is baked on its own.
    EXPECT_EQ(outlines.Find(atlas, FontStyle::Normal, U'H', 2.9f), outline);
    EXPECT_TRUE(outlines.TakePatches().empty());
    EXPECT_NE(outlines.Find(atlas, FontStyle::Normal, U'H', 3.5f), outline);
    EXPECT_EQ(outlines.TakePatches().size(), 1u);
}

TEST_F(OutlineAtlasTest, WhatCannotBeGrownIsLeftToTheCaller) {
    EXPECT_EQ(outlines.Find(atlas, FontStyle::Normal, U' ', 2.0f), nullptr);  // no bitmap
    EXPECT_EQ(outlines.Find(atlas, FontStyle::Bold, U'H', 2.0f), nullptr);  // the face is not baked
    EXPECT_EQ(outlines.Find(atlas, FontStyle::Normal, U'H', OutlineAtlas::kMaxRadius + 1.0f), nullptr);
    EXPECT_EQ(outlines.Find(atlas, FontStyle::Normal, U'H', 0.0f), nullptr);
    // The thinnest outline still shows.
    EXPECT_NE(outlines.Find(atlas, FontStyle::Normal, U'H', 0.1f), nullptr);
}

TEST_F(OutlineAtlasTest, FullRowsBakeNoMoreUntilClearedAndTheQuadsFallBackToTheFill) {
    int baked = 0;
    for (int halves = 1; !outlines.full() && halves < 100; ++halves) {
        for (char32_t cp = U'A'; cp <= U'Z'; ++cp) {
            if (outlines.Find(atlas, FontStyle::Normal, cp, std::min(halves * 0.5f, OutlineAtlas::kMaxRadius))) ++baked;
        }
    }
    ASSERT_TRUE(outlines.full());
    EXPECT_GT(baked, 100);
    for (const OutlineAtlas::Patch& p : outlines.TakePatches()) {
        EXPECT_GE(p.y, FontAtlas::kOutlineTop);
        EXPECT_LE(p.y + p.size.y, FontAtlas::kHeight);
        EXPECT_LE(p.x + p.size.x, FontAtlas::kWidth);
    }

    const std::vector<engine::TextGlyph> glyphs = {{U'é', {10, 50}, 32.0f, FontStyle::Normal}};
    std::vector<GlyphQuad> quads, unbaked;
    AppendOutlineQuads(atlas, outlines, glyphs, 2.0f, quads, unbaked);
    EXPECT_TRUE(quads.empty());
    ASSERT_EQ(unbaked.size(), 1u);
    EXPECT_EQ(unbaked[0].uvMin, atlas.Find(FontStyle::Normal, U'é')->uvMin);

    outlines.Clear();
    unbaked.clear();
    AppendOutlineQuads(atlas, outlines, glyphs, 2.0f, quads, unbaked);
    EXPECT_EQ(quads.size(), 1u);
    EXPECT_TRUE(unbaked.empty());
}

TEST_F(OutlineAtlasTest, AnOutlineQuadReachesItsWidthInPixelsWhateverTheGlyphsSize) {
    for (float size : {16.0f, 32.0f, 64.0f}) {
        const std::vector<engine::TextGlyph> glyphs = {{U'H', {100, 100}, size, FontStyle::Normal}};
        std::vector<GlyphQuad> fill, outline, unbaked;
        AppendGlyphQuads(atlas, glyphs, {0, 0}, fill);
        AppendOutlineQuads(atlas, outlines, glyphs, 3.0f, outline, unbaked);
        ASSERT_EQ(outline.size(), 1u);
        // Three pixels of outline, rounded to half a bake texel, and the empty texel beyond.
        const float texel = size / engine::Font::kBakeSize;
        EXPECT_NEAR(fill[0].min.x - outline[0].min.x, 3.0f + texel, texel * 0.75f) << size;
        EXPECT_NEAR(outline[0].max.y - fill[0].max.y, 3.0f + texel, texel * 0.75f) << size;
    }
}

}  // namespace
}  // namespace platform::sdl::test
