/*
 * Pins down how text is broken into lines, aligned, spaced, cut to its rectangle and sized to fit,
 * measured against the shipped font. Most expected numbers come from that same font, through
 * TextLayout::Measure or its metrics, so a rectangle can fit a phrase exactly without pixel values
 * written here. Tables of cases feed the parameterized tests, and LinesOf turns a layout back into
 * strings to compare. The last two tests move up to the layout cache and to a Text component in an
 * engine.
 */
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "UiFixture.h"
#include "engine/content/Resources.h"
#include "engine/ui/Text.h"
#include "engine/ui/TextLayout.h"
#include "engine/ui/TextLayoutCache.h"
#include "support/ShippedFonts.h"

namespace engine::test {
namespace {

// Dereferences the pointer directly, so the shipped font must load for the tests here to run.
const Font& Shipped() { return *ShippedFont(); }

// Leaves the other settings at their defaults, so a test states just what it is about.
TextSettings Size(float fontSize) {
    TextSettings s;
    s.fontSize = fontSize;
    return s;
}

// The width of text on one line at a size.
float WidthOf(std::string_view text, float fontSize = 20.0f) {
    // The default of 20 matches the Size(20.0f) used by the wrapping and overflow tests. Change
    // one without the other and their "exactly this wide" rectangles no longer fit.
    return TextLayout::Measure(Shipped(), text, Size(fontSize)).x;
}

// Reads the laid-out glyphs and not the source string, so spaces dropped at a break are absent and
// a replaced character shows as its replacement.
std::vector<std::u32string> LinesOf(const LaidOutText& laid) {
    std::vector<std::u32string> lines;
    for (const TextLine& line : laid.lines) {
        std::u32string text;
        // Glyphs of the whole text share one array; a line is the range of glyphCount entries from
        // firstGlyph.
        for (size_t i = 0; i < line.glyphCount; ++i) text.push_back(laid.glyphs[line.firstGlyph + i].codepoint);
        lines.push_back(text);
    }
    return lines;
}

struct BreakCase {
    const char* name;
    const char* text;
    float width;  // negative: that much less than the width of widthOf
    // Null means that width is used as it stands.
    const char* widthOf;
    HorizontalOverflow overflow;
    std::vector<std::u32string> lines;
};

class LineBreaks : public ::testing::TestWithParam<BreakCase> {};

TEST_P(LineBreaks, BreakAtTheLastSpaceThatKeepsTheLineInside) {
    const BreakCase& c = GetParam();
    TextSettings settings = Size(20.0f);
    settings.horizontalOverflow = c.overflow;
    // "JustUnderThreeWords" takes the width of "one two three" less 0.5, so "three" no longer fits
    // and moves down to join "four".
    const float width = c.widthOf ? WidthOf(c.widthOf) + c.width : c.width;
    // The height of 500 is ample for the four lines a case has at most, so width alone decides the
    // result.
    const LaidOutText laid = TextLayout::Layout(Shipped(), c.text, {width, 500.0f}, settings);
    EXPECT_EQ(LinesOf(laid), c.lines);
}

// A line exactly as wide as the rectangle still fits, so the comparison has to include equality.
// At width 1 words are not split: each stands alone and sticks out. Two newlines in a row give an
// empty line, and a newline at the end opens an empty last one. In the last case three UTF-8 bytes
// form one code point, hence a single question mark, and the carriage return leaves no glyph.
INSTANTIATE_TEST_SUITE_P(
    Widths, LineBreaks,
    ::testing::Values(
        BreakCase{"Wide", "one two three four", 1000, nullptr, HorizontalOverflow::Wrap, {U"one two three four"}},
        BreakCase{"ExactlyTheWholeWidth",
                  "one two three four",
                  0,
                  "one two three four",
                  HorizontalOverflow::Wrap,
                  {U"one two three four"}},
        BreakCase{"ExactlyThreeWords",
                  "one two three four",
                  0,
                  "one two three",
                  HorizontalOverflow::Wrap,
                  {U"one two three", U"four"}},
        BreakCase{"JustUnderThreeWords",
                  "one two three four",
                  -0.5f,
                  "one two three",
                  HorizontalOverflow::Wrap,
                  {U"one two", U"three four"}},
        BreakCase{"NarrowerThanAnyWord",
                  "one two three four",
                  1,
                  nullptr,
                  HorizontalOverflow::Wrap,
                  {U"one", U"two", U"three", U"four"}},
        BreakCase{"SpacesAtABreakAreDropped", "one   two", 0, "one", HorizontalOverflow::Wrap, {U"one", U"two"}},
        BreakCase{
            "NewlinesAlwaysBreak", "a\nb c\n\nd", 1000, nullptr, HorizontalOverflow::Wrap, {U"a", U"b c", U"", U"d"}},
        BreakCase{"OverflowBreaksOnlyAtNewlines",
                  "one two three\nfour",
                  1,
                  nullptr,
                  HorizontalOverflow::Overflow,
                  {U"one two three", U"four"}},
        BreakCase{"MissingGlyphsShowAsQuestionMarks",
                  "\xE4\xB8\xAD ok\r\n",
                  1000,
                  nullptr,
                  HorizontalOverflow::Wrap,
                  {U"? ok", U""}}),
    [](const auto& info) { return std::string(info.param.name); });

// Relies on the TextAnchor values running row by row from the upper left: the remainder by 3 is
// the column and the quotient the row. Anchor 5 gives column 2 and row 1, so right and middle.
TEST(TextLayout, AlignmentPlacesTheBlockInItsRectangle) {
    const glm::vec2 rect{400.0f, 100.0f};
    // Font metrics are given at Font::kBakeSize and need scaling to the size drawn.
    const float scale = 30.0f / Font::kBakeSize;
    const float width = WidthOf("Hippo", 30.0f);
    // A single line is ascent plus descent high. Descent counts as a positive distance, and the
    // line spacing plays no part.
    const float height = (Shipped().ascent() + Shipped().descent()) * scale;
    // The space left over goes wholly to the right, to both sides equally, or wholly to the left;
    // tops does the same vertically.
    const float xs[3] = {0.0f, (rect.x - width) * 0.5f, rect.x - width};
    const float tops[3] = {0.0f, (rect.y - height) * 0.5f, rect.y - height};
    for (int anchor = 0; anchor < 9; ++anchor) {
        TextSettings settings = Size(30.0f);
        settings.alignment = static_cast<TextAnchor>(anchor);
        const LaidOutText laid = TextLayout::Layout(Shipped(), "Hippo", rect, settings);
        ASSERT_EQ(laid.glyphs.size(), 5u);
        EXPECT_NEAR(laid.glyphs[0].pen.x, xs[anchor % 3], 1e-3f) << anchor;
        // A glyph's pen sits on the baseline, which lies one ascent below the top of the block,
        // with y growing downwards.
        EXPECT_NEAR(laid.glyphs[0].pen.y, tops[anchor / 3] + Shipped().ascent() * scale, 1e-3f) << anchor;
        // The reported size is that of the text block and must not change with the anchor or the
        // rectangle.
        EXPECT_NEAR(laid.size.x, width, 1e-3f);
        EXPECT_NEAR(laid.size.y, height, 1e-3f);
    }
}

TEST(TextLayout, GlyphsCarryTheirSizeFaceAndKerning) {
    TextSettings settings = Size(40.0f);
    // Font size 40 at half a pixel per unit comes out as 20 pixels, the size expected on the
    // layout and on its glyphs.
    settings.pixelsPerUnit = 0.5f;
    settings.face = FontStyle::Bold;
    const LaidOutText laid = TextLayout::Layout(Shipped(), "AV", {1000, 100}, settings);
    ASSERT_EQ(laid.glyphs.size(), 2u);
    EXPECT_EQ(laid.pixelSize, 20.0f);
    EXPECT_EQ(laid.glyphs[1].size, 20.0f);
    EXPECT_EQ(laid.glyphs[1].face, FontStyle::Bold);
    // The advance and the kerning are taken from the font passed to Layout, even though the face
    // is Bold: the face is carried along on the glyphs and does not swap the font that is
    // measured.
    const float scale = 20.0f / Font::kBakeSize;
    EXPECT_NEAR(laid.glyphs[1].pen.x - laid.glyphs[0].pen.x,
                (Shipped().glyph(U'A').advance + Shipped().Kerning(U'A', U'V')) * scale, 1e-4f);
}

TEST(TextLayout, LineSpacingSetsTheDistanceOfBaselines) {
    for (float spacing : {1.0f, 1.5f, 0.8f}) {
        TextSettings settings = Size(32.0f);
        settings.lineSpacing = spacing;
        const LaidOutText laid = TextLayout::Layout(Shipped(), "a\nb", {100, 100}, settings);
        ASSERT_EQ(laid.lines.size(), 2u);
        // The line height is not scaled here, unlike in the other tests, so this holds only while
        // the font size of 32 equals Font::kBakeSize.
        EXPECT_NEAR(laid.lines[1].baseline - laid.lines[0].baseline, Shipped().lineHeight() * spacing, 1e-3f);
    }
}

struct OverflowCase {
    const char* name;
    VerticalOverflow overflow;
    std::vector<std::u32string> lines;
};

class Overflow : public ::testing::TestWithParam<OverflowCase> {};

// One text in one rectangle, with the vertical mode as the sole difference between cases. It wraps
// to four lines where two have room.
TEST_P(Overflow, LinesBelowTheRectangleAreShownCutOrEndInAnEllipsis) {
    const OverflowCase& c = GetParam();
    TextSettings settings = Size(20.0f);
    settings.verticalOverflow = c.overflow;
    // Two lines high, "one two" wide.
    const float width = WidthOf("one two");
    // Measured with the same settings as the layout, so exactly two lines fit and the third is the
    // first one outside.
    const float twoLines = TextLayout::Measure(Shipped(), "a\nb", settings).y;
    const LaidOutText laid = TextLayout::Layout(Shipped(), "one two three four five", {width, twoLines}, settings);
    EXPECT_EQ(LinesOf(laid), c.lines);
    // The ellipsis counts towards the width too: "three…" has to stay inside, not just "three".
    for (const TextLine& line : laid.lines) EXPECT_LE(line.width, width + 1e-3f);
}

INSTANTIATE_TEST_SUITE_P(
    Modes, Overflow,
    ::testing::Values(OverflowCase{"Overflow", VerticalOverflow::Overflow, {U"one two", U"three", U"four", U"five"}},
                      OverflowCase{"Truncate", VerticalOverflow::Truncate, {U"one two", U"three"}},
                      OverflowCase{"Ellipsis", VerticalOverflow::Ellipsis, {U"one two", U"three…"}}),
    [](const auto& info) { return std::string(info.param.name); });

// With horizontal overflow the label does not wrap, so it is the ellipsis mode that has to shorten
// it in width, although the mode is a vertical setting.
TEST(TextLayout, EllipsisCutsALabelTooWideForItsOneLine) {
    TextSettings settings = Size(20.0f);
    settings.horizontalOverflow = HorizontalOverflow::Overflow;
    settings.verticalOverflow = VerticalOverflow::Ellipsis;
    // Room for seven of the twelve letters, part of which the ellipsis itself takes up.
    const float width = WidthOf("Hippopo");
    const LaidOutText cut = TextLayout::Layout(Shipped(), "Hippopotamus", {width, 100}, settings);
    ASSERT_EQ(cut.lines.size(), 1u);
    const std::u32string line = LinesOf(cut)[0];
    EXPECT_EQ(line.back(), U'…');
    // What stands before the ellipsis must be an unchanged beginning of the label.
    EXPECT_EQ(line.substr(0, line.size() - 1), std::u32string(U"Hippopotamus").substr(0, line.size() - 1));
    // At least three letters must survive beside the ellipsis, so cutting away nearly everything
    // does not pass.
    EXPECT_GE(line.size(), 4u);
    EXPECT_LE(cut.lines[0].width, width + 1e-3f);

    // A label that fits is left alone, and one line always shows, even in a rectangle too low for it.
    EXPECT_EQ(LinesOf(TextLayout::Layout(Shipped(), "Hippo", {width, 1}, settings)),
              std::vector<std::u32string>{U"Hippo"});
}

// Rectangle sides in units: a number, or the size something takes at a font size.
struct Side {
    // For Units the value is the length itself; for the other kinds it is the font size to measure
    // at.
    enum class Kind { Units, HippoWidthAt, OneLineAt, WidestWordAt } kind = Kind::Units;
    float value = 0.0f;

    // Called from the test body, so the table of cases holds plain numbers and the font is
    // measured only when a case runs.
    float Resolve() const {
        switch (kind) {
            case Kind::HippoWidthAt: return WidthOf("Hippo", value);
            case Kind::OneLineAt: return TextLayout::Measure(Shipped(), "Hippo", Size(value)).y;
            // The tenth on top keeps rounding from rejecting the intended size, yet is too little
            // to let the next whole size in.
            case Kind::WidestWordAt: return std::max(WidthOf("one", value), WidthOf("two", value)) + 0.1f;
            case Kind::Units: break;
        }
        return value;
    }
};
constexpr Side Units(float v) { return {Side::Kind::Units, v}; }

// Sides are in units and expectSize is a font size before pixelsPerUnit is applied, so the same
// numbers serve screens of different scale.
struct BestFitCase {
    const char* name;
    const char* text;
    HorizontalOverflow overflow;
    Side width, height;
    float pixelsPerUnit;
    float expectSize;
    size_t expectLines;
};

class BestFit : public ::testing::TestWithParam<BestFitCase> {};

TEST_P(BestFit, PicksTheLargestWholeSizeThatFits) {
    const BestFitCase& c = GetParam();
    // No case expects 14, so a layout that ignored bestFit would fail in each of them.
    TextSettings settings = Size(14.0f);
    settings.bestFit = true;
    settings.minFontSize = 10;
    settings.maxFontSize = 60;
    settings.horizontalOverflow = c.overflow;
    settings.pixelsPerUnit = c.pixelsPerUnit;
    const glm::vec2 rect(c.width.Resolve(), c.height.Resolve());
    // Layout takes the rectangle in pixels and the font sizes in units. At 0.5 the rectangle is
    // halved, yet the font size found is still 37 and the pixel size 18.5.
    const LaidOutText laid = TextLayout::Layout(Shipped(), c.text, rect * c.pixelsPerUnit, settings);
    EXPECT_EQ(laid.fontSize, c.expectSize);
    EXPECT_EQ(laid.pixelSize, c.expectSize * c.pixelsPerUnit);
    EXPECT_EQ(laid.lines.size(), c.expectLines);
}

// The side that does not decide is set to 1000, out of the way. "one two" reaches 40 by breaking
// into two lines, since the width only has to hold the wider word. When even the minimum does not
// fit, 10 is used anyway, and a huge rectangle stops at 60.
INSTANTIATE_TEST_SUITE_P(Rectangles, BestFit,
                         ::testing::Values(BestFitCase{"WidthDecides",
                                                       "Hippo",
                                                       HorizontalOverflow::Overflow,
                                                       {Side::Kind::HippoWidthAt, 37},
                                                       Units(1000),
                                                       1.0f,
                                                       37,
                                                       1},
                                           BestFitCase{"WidthDecidesOnAHalfSizeScreen",
                                                       "Hippo",
                                                       HorizontalOverflow::Overflow,
                                                       {Side::Kind::HippoWidthAt, 37},
                                                       Units(1000),
                                                       0.5f,
                                                       37,
                                                       1},
                                           BestFitCase{"HeightDecides",
                                                       "Hippo",
                                                       HorizontalOverflow::Overflow,
                                                       Units(1000),
                                                       {Side::Kind::OneLineAt, 25},
                                                       1.0f,
                                                       25,
                                                       1},
                                           BestFitCase{"WrappingAllowsALargerSize",
                                                       "one two",
                                                       HorizontalOverflow::Wrap,
                                                       {Side::Kind::WidestWordAt, 40},
                                                       Units(1000),
                                                       1.0f,
                                                       40,
                                                       2},
                                           BestFitCase{"NothingFitsTakesTheMinimum", "Hippo", HorizontalOverflow::Wrap,
                                                       Units(1), Units(1), 1.0f, 10, 1},
                                           BestFitCase{"AllFitsTakesTheMaximum", "Hippo", HorizontalOverflow::Wrap,
                                                       Units(5000), Units(5000), 1.0f, 60, 1}),
                         [](const auto& info) { return std::string(info.param.name); });

// Each step changes one input, the rectangle, font size, text or font in turn, and expects one
// more layout for it.
TEST(TextLayoutCache, LaysOutAgainOnlyWhenSomethingChanged) {
    TextLayoutCache cache;
    const TextSettings settings = Size(20.0f);
    // Kept as an address: the same object coming back, together with the unchanged count, shows
    // that nothing was laid out again.
    const LaidOutText* first = &cache.Get(ShippedFont(), "Level 3", {200, 50}, settings);
    EXPECT_EQ(&cache.Get(ShippedFont(), "Level 3", {200, 50}, settings), first);
    EXPECT_EQ(cache.layoutCount(), 1);
    cache.Get(ShippedFont(), "Level 3", {100, 50}, settings);
    EXPECT_EQ(cache.layoutCount(), 2);
    TextSettings larger = settings;
    larger.fontSize = 30.0f;
    EXPECT_EQ(cache.Get(ShippedFont(), "Level 3", {100, 50}, larger).pixelSize, 30.0f);
    EXPECT_EQ(cache.layoutCount(), 3);
    EXPECT_EQ(cache.Get(ShippedFont(), "Level 4", {100, 50}, larger).glyphs.back().codepoint, U'4');
    cache.Get(ShippedFont(FontStyle::Bold), "Level 4", {100, 50}, larger);
    // The changed text made the fourth layout and the bold font the fifth.
    EXPECT_EQ(cache.layoutCount(), 5);
}

TEST_F(UiFixture, TextReportsItsPreferredSizeWithTheEnginesFonts) {
    // The Text below is given no font, so the content with the fonts has to be installed before it
    // is measured.
    Resources::Install(engine, ShippedContent());
    auto* text = Element(canvas, "Label", {0, 0}, {10, 10})->AddComponent<Text>();
    text->text = "one two";
    text->fontSize = 20;
    EXPECT_NEAR(text->PreferredWidth(), WidthOf("one two"), 1e-3f);
    // At 1000 wide the text stays on one line, so its height equals that of any other single line,
    // here "x".
    const float oneLine = text->PreferredHeight(1000.0f);
    EXPECT_NEAR(oneLine, TextLayout::Measure(Shipped(), "x", Size(20.0f)).y, 1e-3f);
    // Only as wide as "two", the text wraps once. The second line adds a full line height, scaled
    // from the bake size, to the ascent and descent of the first.
    EXPECT_NEAR(text->PreferredHeight(WidthOf("two")), oneLine + Shipped().lineHeight() * 20.0f / Font::kBakeSize,
                1e-3f);
    text->fontStyle = FontStyle::Bold;
    // The new style must count on the very next call, with no frame in between.
    EXPECT_GT(text->PreferredWidth(), WidthOf("one two"));
}

}  // namespace
}  // namespace engine::test
