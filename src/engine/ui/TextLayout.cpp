/*
 * Lays out text in two stages. Lines are first broken, measured and cut in the font's bake-size
 * units, with the rectangle divided by the scale to match. Layout then multiplies by the scale to
 * place glyphs in pixels, while Measure returns only the size in text units. Both go through
 * Prepare and BreakLines, so they break lines by the same rules, and best fit tries its sizes with
 * the same breaking.
 */
#include "engine/ui/TextLayout.h"

#include <algorithm>
#include <cmath>
#include <limits>
#include <string>

#include "engine/text/Utf8.h"

namespace engine {

namespace {

constexpr char32_t kEllipsis = U'\u2026';

// Lines in bake-size units while they are being broken.
struct Line {
    std::u32string text;
    float width = 0.0f;
};

// Slack for rounding, so that a text measured to fit exactly still does.
[[nodiscard]] bool Within(float value, float limit) { return value <= limit + std::abs(limit) * 1e-5f + 1e-3f; }

// Kerning counts between neighbours only, not after the last glyph. Layout advances its pen the
// same way, so widths and pens agree.
float Width(const Font& font, std::u32string_view text) {
    float width = 0.0f;
    for (size_t i = 0; i < text.size(); ++i) {
        width += font.glyph(text[i]).advance;
        if (i + 1 < text.size()) width += font.Kerning(text[i], text[i + 1]);
    }
    return width;
}

// Measures again rather than subtracting advances, since the removed spaces carried kerning too.
void TrimTrailingSpaces(const Font& font, Line& line) {
    if (line.text.empty() || line.text.back() != U' ') return;
    while (!line.text.empty() && line.text.back() == U' ') line.text.pop_back();
    line.width = Width(font, line.text);
}

// Splits one paragraph (no '\n') into lines no wider than maxWidth where a space allows it.
void WrapParagraph(const Font& font, std::u32string_view paragraph, float maxWidth, std::vector<Line>& out) {
    const float spaceAdvance = font.glyph(U' ').advance;
    Line line;
    size_t start = 0;
    while (true) {
        // Two spaces in a row give an empty word between them, which still adds its space to a
        // line that has text.
        const size_t space = paragraph.find(U' ', start);
        const size_t end = space == std::u32string_view::npos ? paragraph.size() : space;
        const std::u32string_view word = paragraph.substr(start, end - start);
        const float wordWidth = Width(font, word);
        // The first word is taken whatever its width, so a word longer than maxWidth stays whole.
        if (line.text.empty()) {
            line.text.assign(word);
            line.width = wordWidth;
        } else {
            // With no kerning, a line of 50, a space of 5 and a word of 30 join to 85: kept at a
            // limit of 85, moved to a new line at 80.
            float joined = line.width + font.Kerning(line.text.back(), U' ') + spaceAdvance;
            if (!word.empty()) joined += font.Kerning(U' ', word.front()) + wordWidth;
            if (Within(joined, maxWidth)) {
                line.text.push_back(U' ');
                line.text.append(word);
                line.width = joined;
            } else {
                TrimTrailingSpaces(font, line);
                out.push_back(std::move(line));
                line = Line{std::u32string(word), wordWidth};
            }
        }
        if (space == std::u32string_view::npos) break;
        start = space + 1;
    }
    // Reached for an empty paragraph as well, so a blank line still takes its height.
    out.push_back(std::move(line));
}

// Each '\n' starts another paragraph, even at the end: "a\n" gives two lines, the second empty.
std::vector<Line> BreakLines(const Font& font, std::u32string_view text, float maxWidth, bool wrap) {
    std::vector<Line> lines;
    size_t start = 0;
    while (true) {
        const size_t newline = text.find(U'\n', start);
        const std::u32string_view paragraph =
            text.substr(start, newline == std::u32string_view::npos ? std::u32string_view::npos : newline - start);
        if (wrap) {
            WrapParagraph(font, paragraph, maxWidth, lines);
        } else {
            lines.push_back({std::u32string(paragraph), Width(font, paragraph)});
        }
        if (newline == std::u32string_view::npos) break;
        start = newline + 1;
    }
    return lines;
}

// The code points as the font shows them; carriage returns of "\r\n" texts dropped.
std::u32string Prepare(const Font& font, std::string_view utf8) {
    std::u32string text = DecodeUtf8(utf8);
    std::erase(text, U'\r');
    // Newlines are left as they are, because BreakLines splits on them.
    for (char32_t& c : text) {
        if (c != U'\n') c = font.Shown(c);
    }
    return text;
}

// Bake-size geometry of a block of lines.
struct Block {
    float lineStep = 0.0f;  // baseline to baseline
    float glyphHeight = 0.0f;  // ascent and descent of one line

    Block(const Font& font, float lineSpacing)
        : lineStep(font.lineHeight() * lineSpacing), glyphHeight(font.ascent() + font.descent()) {}
    float Height(size_t lines) const {
        return lines == 0 ? 0.0f : lineStep * static_cast<float>(lines - 1) + glyphHeight;
    }
    // How many lines fit a height; at least one.
    size_t Fitting(float height) const {
        // Lines that do not move down never run out of room; this also keeps the division below
        // from a zero step.
        if (lineStep <= 0.0f) return std::numeric_limits<size_t>::max();
        if (height < glyphHeight) return 1;
        // The inverse of Height. For a step of 20 and a glyph height of 18, a height of 58 fits
        // three lines and 57 fits two; the small term keeps rounding from losing a line.
        return 1 + static_cast<size_t>(std::floor((height - glyphHeight) / lineStep + 1e-4f));
    }
};

[[nodiscard]] bool Fits(const Font& font, std::u32string_view text, glm::vec2 rect, const TextSettings& settings,
                        int size) {
    const float scale = static_cast<float>(size) * settings.pixelsPerUnit / Font::kBakeSize;
    if (scale <= 0.0f) return false;
    const float maxWidth = rect.x / scale;
    const std::vector<Line> lines =
        BreakLines(font, text, maxWidth, settings.horizontalOverflow == HorizontalOverflow::Wrap);
    for (const Line& line : lines) {
        // Can happen when wrapping too, for a single word wider than the rectangle.
        if (!Within(line.width, maxWidth)) return false;
    }
    return Within(Block(font, settings.lineSpacing).Height(lines.size()) * scale, rect.y);
}

// A binary search, which relies on smaller sizes fitting whenever a larger one does. From 10 to 40
// with 23 the largest that fits, it tries 25, 17, 21, 23 and 24, and returns 23. When nothing
// fits, the lowest size remains.
float BestFitSize(const Font& font, std::u32string_view text, glm::vec2 rect, const TextSettings& settings) {
    // Limits given in the wrong order are swapped, and sizes below 1 are raised to 1.
    int low = std::max(1, std::min(settings.minFontSize, settings.maxFontSize));
    int high = std::max(low, std::max(settings.minFontSize, settings.maxFontSize));
    int best = low;
    while (low <= high) {
        const int middle = low + (high - low) / 2;
        if (Fits(font, text, rect, settings, middle)) {
            best = middle;
            low = middle + 1;
        } else {
            high = middle - 1;
        }
    }
    return static_cast<float>(best);
}

// Cuts the line until it and "…" fit maxWidth, then ends it in "…".
void EndInEllipsis(const Font& font, Line& line, float maxWidth) {
    const char32_t ellipsis = font.Shown(kEllipsis);
    std::u32string& text = line.text;
    // The ellipsis goes on first, then the code points before it are removed one at a time, so
    // each test measures the final text with its kerning. It stays even when it alone is too wide.
    // Spaces left in front of it go last.
    text.push_back(ellipsis);
    while (text.size() > 1 && !Within(Width(font, text), maxWidth)) text.erase(text.size() - 2, 1);
    while (text.size() > 1 && text[text.size() - 2] == U' ') text.erase(text.size() - 2, 1);
    line.width = Width(font, text);
}

void ApplyVerticalOverflow(const Font& font, std::vector<Line>& lines, const Block& block, float maxWidth,
                           float maxHeight, VerticalOverflow overflow) {
    if (overflow == VerticalOverflow::Overflow) return;
    const size_t shown = block.Fitting(maxHeight);
    const bool cut = lines.size() > shown;
    if (cut) lines.resize(shown);
    if (overflow != VerticalOverflow::Ellipsis) return;
    for (size_t i = 0; i < lines.size(); ++i) {
        // The last line is marked only if lines below it were dropped; a line that is too wide is
        // marked wherever it stands.
        if ((cut && i + 1 == lines.size()) || !Within(lines[i].width, maxWidth))
            EndInEllipsis(font, lines[i], maxWidth);
    }
}

}  // namespace

LaidOutText TextLayout::Layout(const Font& font, std::string_view utf8, glm::vec2 rect, const TextSettings& settings) {
    LaidOutText out;
    if (utf8.empty()) return out;
    const std::u32string text = Prepare(font, utf8);
    const float units = settings.bestFit ? BestFitSize(font, text, rect, settings) : settings.fontSize;
    const float pixelSize = units * settings.pixelsPerUnit;
    // Written as a negation so that NaN is turned away as well as zero and negative sizes; the
    // divisions by scale below need a positive size.
    if (!(pixelSize > 0.0f)) return out;
    out.fontSize = units;
    out.pixelSize = pixelSize;

    const float scale = pixelSize / Font::kBakeSize;
    const float maxWidth = rect.x / scale;
    const Block block(font, settings.lineSpacing);
    std::vector<Line> lines = BreakLines(font, text, maxWidth, settings.horizontalOverflow == HorizontalOverflow::Wrap);
    ApplyVerticalOverflow(font, lines, block, maxWidth, rect.y / scale, settings.verticalOverflow);

    const int anchor = static_cast<int>(settings.alignment);
    const int horizontal = anchor % 3;  // left, centre, right
    const int vertical = anchor / 3;  // top, middle, bottom
    const float blockHeight = block.Height(lines.size()) * scale;
    // Text taller than the rectangle gives a negative top: a block of 60 in a height of 40 starts
    // at -10 for middle and -20 for bottom.
    float top = 0.0f;
    if (vertical == 1) top = (rect.y - blockHeight) * 0.5f;
    if (vertical == 2) top = rect.y - blockHeight;

    float baseline = top + font.ascent() * scale;
    float widest = 0.0f;
    for (const Line& line : lines) {
        const float width = line.width * scale;
        widest = std::max(widest, width);
        float x = 0.0f;
        if (horizontal == 1) x = (rect.x - width) * 0.5f;
        if (horizontal == 2) x = rect.x - width;
        // Must come before the glyphs are added, as the current count is the line's first index.
        // Every code point, spaces included, becomes one glyph, so the text length is the glyph
        // count.
        out.lines.push_back({out.glyphs.size(), line.text.size(), width, baseline});
        for (size_t i = 0; i < line.text.size(); ++i) {
            const char32_t c = line.text[i];
            out.glyphs.push_back({c, {x, baseline}, pixelSize, settings.face});
            float advance = font.glyph(c).advance;
            if (i + 1 < line.text.size()) advance += font.Kerning(c, line.text[i + 1]);
            x += advance * scale;
        }
        baseline += block.lineStep * scale;
    }
    out.size = {widest, blockHeight};
    return out;
}

// pixelsPerUnit, best fit and vertical overflow have no effect here.
glm::vec2 TextLayout::Measure(const Font& font, std::string_view utf8, const TextSettings& settings, float maxWidth) {
    if (utf8.empty() || !(settings.fontSize > 0.0f)) return {0.0f, 0.0f};
    const float scale = settings.fontSize / Font::kBakeSize;
    const bool wrap = settings.horizontalOverflow == HorizontalOverflow::Wrap && maxWidth > 0.0f;
    const std::vector<Line> lines = BreakLines(font, Prepare(font, utf8), wrap ? maxWidth / scale : 0.0f, wrap);
    float widest = 0.0f;
    for (const Line& line : lines) widest = std::max(widest, line.width);
    return {widest * scale, Block(font, settings.lineSpacing).Height(lines.size()) * scale};
}

}  // namespace engine
