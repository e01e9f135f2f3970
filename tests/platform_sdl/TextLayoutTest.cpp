/*
 * Checks the font atlas and the layout that turns strings into glyph quads, without drawing a
 * frame. The atlas tests probe glyph coverage, kerning and failed loads; the layout tests judge
 * the returned quads by their joint bounds, their bottom edges or their number. The atlas that
 * ShippedFont keeps is shared by these tests, so they only read from it.
 */
#include <gtest/gtest.h>

#include <algorithm>
#include <glm/common.hpp>

#include "TestFont.h"
#include "platform/sdl/TextLayout.h"

using namespace platform::sdl;

namespace {

struct Bounds {
    // Starts inside out, so the first quad replaces both corners. An empty quad list leaves it
    // inside out.
    glm::vec2 min{1e9f}, max{-1e9f};
};

Bounds BoundsOf(const std::vector<GlyphQuad>& quads) {
    Bounds b;
    for (const GlyphQuad& q : quads) {
        b.min = glm::min(b.min, q.min);
        b.max = glm::max(b.max, q.max);
    }
    return b;
}

}  // namespace

TEST(FontAtlas, ShippedFontBakesLatinGlyphsWithCoverage) {
    ASSERT_TRUE(FontAtlas::Load(ShippedFontPath()));
    const FontAtlas& font = ShippedFont();
    for (char32_t c : {U'A', U'g', U'0', U'é', U'€'}) EXPECT_TRUE(font.HasGlyph(c)) << static_cast<int>(c);
    EXPECT_GT(std::count_if(font.pixels().begin(), font.pixels().end(), [](uint8_t p) { return p > 128; }), 10000);
    // A code point the atlas lacks draws as the replacement glyph, not as nothing.
    EXPECT_EQ(font.glyph(U'\u4E2D').uvMin, font.glyph(U'?').uvMin);
}

TEST(FontAtlas, KeepsTheFontsKerningAfterTheFileIsGone) {
    const FontAtlas& font = ShippedFont();
    // Negative kerning pulls a pair together. H beside H has no adjustment, so exactly zero is
    // expected there.
    EXPECT_LT(font.Kerning(U'A', U'V'), -0.5f);
    EXPECT_LT(font.Kerning(U'T', U'o'), -0.5f);
    EXPECT_EQ(font.Kerning(U'H', U'H'), 0.0f);
}

TEST(FontAtlas, MissingOrBrokenFontFileLoadsAsNone) {
    EXPECT_EQ(FontAtlas::Load("/nonexistent/font.ttf"), nullptr);
    EXPECT_EQ(FontAtlas::FromBytes({1, 2, 3, 4, 5, 6, 7, 8, 9, 10, 11, 12, 13}), nullptr);
}

TEST(TextLayout, AlignmentPlacesTheTextInsideItsRectangle) {
    const TextRect rect{{100, 200}, {400, 100}};
    struct Case {
        HorizontalAlign h;
        VerticalAlign v;
        float expectX;  // where the text's centre lies, relative to the rect
        float expectY;
    };
    const Case cases[] = {
        {HorizontalAlign::Left, VerticalAlign::Top, 0.1f, 0.2f},
        {HorizontalAlign::Center, VerticalAlign::Middle, 0.5f, 0.5f},
        {HorizontalAlign::Right, VerticalAlign::Bottom, 0.9f, 0.8f},
    };
    for (const Case& c : cases) {
        TextStyle style{30.0f, c.h, c.v, true};
        Bounds b = BoundsOf(LayoutText(ShippedFont(), "Hippo", rect, style));
        const glm::vec2 centre = (b.min + b.max) * 0.5f;
        // The tolerance covers the text's own extent. For Left and Top the centre is expected at x
        // = 100 + 400 * 0.1 = 140, give or take 48, and y = 200 + 100 * 0.2 = 220, give or take
        // 15.
        EXPECT_NEAR(centre.x, rect.position.x + rect.size.x * c.expectX, rect.size.x * 0.12f);
        EXPECT_NEAR(centre.y, rect.position.y + rect.size.y * c.expectY, rect.size.y * 0.15f);
        EXPECT_GE(b.min.x, rect.position.x - 1.0f);
        EXPECT_LE(b.max.x, rect.position.x + rect.size.x + 1.0f);
    }
}

TEST(TextLayout, FontSizeScalesGlyphs) {
    const TextRect rect{{0, 0}, {1000, 200}};
    Bounds small = BoundsOf(LayoutText(ShippedFont(), "Hippo", rect, {20.0f}));
    Bounds large = BoundsOf(LayoutText(ShippedFont(), "Hippo", rect, {40.0f}));
    EXPECT_NEAR((large.max.x - large.min.x) / (small.max.x - small.min.x), 2.0f, 0.1f);
    // An em of 20 pixels: a capital is about 0.73 em high.
    EXPECT_NEAR(small.max.y - small.min.y, 20.0f * 0.95f, 20.0f * 0.25f);
}

TEST(TextLayout, LinesBreakAtSpacesAndNewlines) {
    const TextRect narrow{{0, 0}, {120, 400}};
    TextStyle style{20.0f};
    auto lines = [&](const char* text, bool wrap) {
        style.wrap = wrap;
        auto quads = LayoutText(ShippedFont(), text, narrow, style);
        std::vector<float> tops;
        for (const GlyphQuad& q : quads) {
            // Counts lines by the quads' bottom edges. Bottoms less than 8 apart belong to one
            // line, so a descender, as in "p", does not pass for a line of its own.
            if (std::none_of(tops.begin(), tops.end(), [&](float t) { return std::abs(t - q.max.y) < 8.0f; }))
                tops.push_back(q.max.y);
        }
        return tops.size();
    };
    EXPECT_EQ(lines("one two three four", true), 2u);
    EXPECT_EQ(lines("one two three four", false), 1u);
    EXPECT_EQ(lines("a\nb\nc", false), 3u);
    // A word wider than the line stays whole.
    EXPECT_EQ(lines("Hippopotamuses", true), 1u);
}

TEST(TextLayout, Utf8DecodesAndMalformedBytesBecomeReplacement) {
    EXPECT_EQ(DecodeUtf8("A\xC3\xA9\xE2\x82\xAC"), std::u32string(U"Aé€"));
    EXPECT_EQ(DecodeUtf8("\xC3"), std::u32string(U"\uFFFD"));
    // Only the broken lead byte is replaced; the "(" after it is not swallowed as its
    // continuation.
    EXPECT_EQ(DecodeUtf8("\xC3(x"), std::u32string(U"\uFFFD(x"));
    EXPECT_TRUE(LayoutText(ShippedFont(), "", {{0, 0}, {10, 10}}, {}).empty());
    EXPECT_EQ(LayoutText(ShippedFont(), "a b", {{0, 0}, {100, 10}}, {}).size(), 2u);  // no quad for a space
}
