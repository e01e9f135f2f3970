/*
 * Checks fonts from raw bytes up to laid-out labels. The plain tests look at glyph metrics,
 * kerning, the question mark fallback and UTF-8 decoding with no scene behind them. The fixture
 * tests install a Resources over a content folder, then load faces through it and compare them
 * with what the UI's own font set hands out. Two of them use a temporary folder, so that a face
 * can be changed, damaged or left out while the shipped files stay as they are. Both clear the
 * log's memory just before the step whose messages they check, as the checks search the lines kept
 * there.
 */
#include <gtest/gtest.h>

#include <algorithm>
#include <filesystem>
#include <vector>

#include "UiFixture.h"
#include "engine/content/Resources.h"
#include "engine/core/Log.h"
#include "engine/text/Font.h"
#include "engine/text/Utf8.h"
#include "engine/ui/Text.h"
#include "support/ShippedFonts.h"
#include "support/TempFolder.h"

namespace engine::test {
namespace {

TEST(Font, ShippedFacesMeasureLatinGlyphsAndKeepTheirKerning) {
    for (FontStyle style : {FontStyle::Normal, FontStyle::Bold}) {
        ASSERT_TRUE(ShippedFont(style)) << static_cast<int>(style);
        const Font& font = *ShippedFont(style);
        for (char32_t c : {U'A', U'g', U'0', U'é', U'€', U'…', U' '}) EXPECT_TRUE(font.HasGlyph(c)) << int(c);
        EXPECT_GT(font.ascent(), 0.0f);
        EXPECT_GT(font.descent(), 0.0f);
        EXPECT_GE(font.lineHeight(), font.ascent() + font.descent());
        // 'g' reaches below the baseline, 'A' stands on it.
        EXPECT_GT(font.glyph(U'g').boxMax.y, 0.0f);
        // Glyph boxes measure y downwards from a baseline at 0, so boxMax.y is a glyph's lowest
        // edge: above zero for a descender, zero or less for a letter on the line.
        EXPECT_LE(font.glyph(U'A').boxMax.y, 0.0f);
        // Kerning is negative where a pair moves closer. The margin of half a unit keeps a
        // rounding remainder from passing as kerning, while a pair without an entry must give
        // exactly 0.
        EXPECT_LT(font.Kerning(U'A', U'V'), -0.5f);
        EXPECT_EQ(font.Kerning(U'H', U'H'), 0.0f);
        EXPECT_FALSE(font.bytes().empty());
    }
    // Two faces, not one loaded twice: bold strokes are wider.
    EXPECT_GT(ShippedFont(FontStyle::Bold)->glyph(U'H').advance, ShippedFont()->glyph(U'H').advance);
}

TEST(Font, ACodePointTheFaceLacksIsShownAsQuestionMark) {
    const Font& font = *ShippedFont();
    EXPECT_FALSE(font.HasGlyph(U'\u4E2D'));
    // Shown names the code point drawn in place of the one asked for, and glyph follows the same
    // fallback. Measured width and drawn glyph thus agree even for text the face cannot show.
    EXPECT_EQ(font.Shown(U'\u4E2D'), U'?');
    EXPECT_EQ(font.Shown(U'x'), U'x');
    EXPECT_EQ(font.glyph(U'\u4E2D').advance, font.glyph(U'?').advance);
}

TEST(Font, BytesThatAreNoFontReadAsNoneWithAReason) {
    std::string why;
    EXPECT_EQ(Font::FromBytes("not a font at all", "junk", &why), nullptr);
    EXPECT_FALSE(why.empty());
    // The reason pointer may be left out, so empty input is also tried without one.
    EXPECT_EQ(Font::FromBytes({}, "empty"), nullptr);
}

TEST(Font, FixedMetricsMeasureEveryCodePointAndHaveNothingToDraw) {
    const FontRef font = Font::Fixed();
    EXPECT_TRUE(font->fixed());
    EXPECT_TRUE(font->bytes().empty());
    // The same code point that the shipped face lacks counts as present here: fixed metrics answer
    // for it without any font data. Equal advances for a narrow 'a' and a wide 'W' show that one
    // width serves both.
    EXPECT_TRUE(font->HasGlyph(U'\u4E2D'));
    EXPECT_GT(font->glyph(U'a').advance, 0.0f);
    EXPECT_EQ(font->glyph(U'a').advance, font->glyph(U'W').advance);
}

TEST(Utf8, DecodesAndMalformedBytesBecomeReplacement) {
    // Sequences of one, two and three bytes: C3 A9 is U+00E9 and E2 82 AC is U+20AC.
    EXPECT_EQ(DecodeUtf8("A\xC3\xA9\xE2\x82\xAC"), std::u32string(U"Aé€"));
    EXPECT_EQ(DecodeUtf8("\xC3"), std::u32string(U"\uFFFD"));
    // C3 announces a second byte, but '(' is no continuation byte. Just the lead byte is replaced
    // and decoding goes on at '(' itself, so no good character is swallowed.
    EXPECT_EQ(DecodeUtf8("\xC3(x"), std::u32string(U"\uFFFD(x"));
    EXPECT_EQ(DecodeUtf8("\xF0\x9F\x98\x80"), std::u32string(U"\U0001F600"));
}

TEST_F(UiFixture, FontsLoadThroughTheResourcesOnceEach) {
    Resources& resources = Resources::Install(engine, ShippedContent());
    const FontRef normal = resources.LoadFont("Fonts/DejaVuSans");
    ASSERT_TRUE(normal);
    EXPECT_EQ(resources.LoadFont("Fonts/DejaVuSans"), normal);
    EXPECT_EQ(ui.fonts(engine).Get(FontStyle::Normal), normal);
    EXPECT_NE(ui.fonts(engine).Get(FontStyle::Bold), normal);
    // Being different from the normal face is not enough: a bold face that failed to load would be
    // replaced by fixed metrics and differ as well.
    EXPECT_FALSE(ui.fonts(engine).Get(FontStyle::Bold)->fixed());
    // A name that climbs out of the content folder gives no font.
    EXPECT_EQ(resources.LoadFont("../outside"), nullptr);
}

TEST_F(UiFixture, ALoadedFontsBytesMayGoOnceRasterisedAndAreReadAgainFromItsFile) {
    TempFolder content;
    const std::filesystem::path file = content / "Fonts/Face.ttf";
    std::filesystem::create_directories(file.parent_path());
    std::filesystem::copy_file(ShippedContent() / "Fonts/DejaVuSans.ttf", file);
    Resources& resources = Resources::Install(engine, content.path());
    const FontRef font = resources.LoadFont("Fonts/Face");
    ASSERT_TRUE(font);
    // Copied out, because the font lets go of its own bytes below and the comparison needs them
    // afterwards.
    const std::vector<uint8_t> original(font->bytes().begin(), font->bytes().end());
    const float advance = font->glyph(U'A').advance;

    ASSERT_TRUE(font->ReleaseBytes());
    EXPECT_FALSE(font->fixed()) << "still a real face";
    EXPECT_EQ(font->glyph(U'A').advance, advance) << "layout reads the metrics taken at load";
    // Asking for the bytes is what reads the file again, so this comes after the two checks that
    // have to hold while they are gone.
    EXPECT_TRUE(std::ranges::equal(font->bytes(), original));
    EXPECT_FALSE(font->bytesReleased());

    // A file that changed meanwhile is not rasterised against the old metrics.
    ASSERT_TRUE(font->ReleaseBytes());
    // The file is replaced after the second release, since it is then that bytes() has to go back
    // to it. The new content differs from what the metrics were taken from, so the result is empty
    // bytes and a log line.
    content.Write("Fonts/Face.ttf", "shorter");
    Log::ClearMemory();
    EXPECT_TRUE(font->bytes().empty());
    EXPECT_TRUE(Log::Contains("cannot be read again"));

    EXPECT_FALSE(ShippedFont()->ReleaseBytes()) << "bytes with nothing to read them again from stay";
}

TEST_F(UiFixture, AMissingFontIsOneErrorLineAndTextStillLaysOutWithFixedMetrics) {
    TempFolder content;
    content.Write("Fonts/DejaVuSans.ttf", "not a font");  // the bold face is missing altogether
    Resources::Install(engine, content.path());
    Log::ClearMemory();
    Object* label = Element(canvas, "Label", {0, 0}, {600, 100});
    auto* text = label->AddComponent<Text>();
    text->text = "Still here";
    Object* bold = Element(canvas, "Bold", {0, -200}, {600, 100});
    auto* boldText = bold->AddComponent<Text>();
    boldText->text = "Bold too";
    boldText->fontStyle = FontStyle::Bold;

    UiDrawList list;
    // Three frames, so that an error repeated on each frame would give six lines instead of two.
    for (int frame = 0; frame < 3; ++frame) ui.BuildDrawList(engine, list);
    ASSERT_EQ(list.items.size(), 2u);
    // One glyph for each character, the space included: 10 for the first label and 8 for the
    // second.
    EXPECT_EQ(list.GlyphsOf(list.items[0]).size(), std::string("Still here").size());
    EXPECT_EQ(list.GlyphsOf(list.items[1]).size(), std::string("Bold too").size());
    EXPECT_TRUE(list.FontOf(FontStyle::Normal)->fixed());
    int errors = 0;
    for (const Log::Line& line : Log::Lines()) errors += line.level == LogLevel::Error ? 1 : 0;
    EXPECT_EQ(errors, 2);  // one per face, not one per frame
    EXPECT_TRUE(Log::Contains("DejaVuSans.ttf: not a TrueType font"));
    EXPECT_TRUE(Log::Contains("no font"));
    EXPECT_GT(text->PreferredWidth(), 0.0f);
}

}  // namespace
}  // namespace engine::test
