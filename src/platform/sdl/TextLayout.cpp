/*
 * Places UTF-8 text in a rectangle as one textured quad per visible glyph. LayoutText decodes the
 * text, breaks it into lines, then aligns the block and each line. Line breaking measures in the
 * font's bake size, so the rectangle's width is divided by the scale going in and line widths are
 * multiplied by it coming out. Y grows downwards.
 */
#include "platform/sdl/TextLayout.h"

#include <string>

namespace platform::sdl {

namespace {

struct Line {
    std::u32string text;
    float width = 0.0f;  // at bake size
};

// Kerning depends on the following character; next is 0 at the end of a line, where there is no
// pair.
float Advance(const FontAtlas& font, char32_t c, char32_t next) {
    float a = font.glyph(c).advance;
    if (next != 0) a += font.Kerning(c, next);
    return a;
}

float Width(const FontAtlas& font, const std::u32string& text) {
    float w = 0.0f;
    for (size_t i = 0; i < text.size(); ++i) w += Advance(font, text[i], i + 1 < text.size() ? text[i + 1] : 0);
    return w;
}

void TrimTrailingSpaces(std::u32string& s) {
    while (!s.empty() && s.back() == U' ') s.pop_back();
}

// Splits one paragraph (no '\n') into lines no wider than maxWidth where a space allows it.
void WrapParagraph(const FontAtlas& font, const std::u32string& paragraph, float maxWidth, std::vector<Line>& out) {
    std::u32string line;
    size_t start = 0;
    while (start <= paragraph.size()) {
        size_t space = paragraph.find(U' ', start);
        size_t end = space == std::u32string::npos ? paragraph.size() : space;
        std::u32string word = paragraph.substr(start, end - start);
        std::u32string candidate = line.empty() ? word : line + U' ' + word;
        // Measures the whole candidate, since kerning also acts across the join. With every
        // character 10 wide, no kerning and a maxWidth of 50, "aa bb cc" gives "aa bb" (exactly 50
        // still fits) and "cc". A single word wider than maxWidth gets its own line and sticks
        // out.
        if (!line.empty() && Width(font, candidate) > maxWidth) {
            // Repeated spaces leave empty words that end up as spaces on the line; left in, they
            // would shift centred or right-aligned text.
            TrimTrailingSpaces(line);
            out.push_back({line, Width(font, line)});
            line = word;
        } else {
            line = candidate;
        }
        if (space == std::u32string::npos) break;
        start = space + 1;
    }
    out.push_back({line, Width(font, line)});
}

// Always gives at least one line, and a trailing newline adds an empty one: "a\n" becomes "a" and
// "".
std::vector<Line> BreakLines(const FontAtlas& font, const std::u32string& text, float maxWidth, bool wrap) {
    std::vector<Line> lines;
    size_t start = 0;
    while (true) {
        size_t newline = text.find(U'\n', start);
        std::u32string paragraph =
            text.substr(start, newline == std::u32string::npos ? std::u32string::npos : newline - start);
        if (wrap) WrapParagraph(font, paragraph, maxWidth, lines);
        else lines.push_back({paragraph, Width(font, paragraph)});
        if (newline == std::u32string::npos) break;
        start = newline + 1;
    }
    return lines;
}

}  // namespace

std::u32string DecodeUtf8(std::string_view utf8) {
    std::u32string out;
    size_t i = 0;
    while (i < utf8.size()) {
        const auto b = static_cast<unsigned char>(utf8[i]);
        // The lead byte's high bits give the sequence length; 0 means it cannot start one. For C3
        // A9 the length is 2, the lead keeps 3, and (3 << 6) | 0x29 gives U+00E9.
        int length = b < 0x80 ? 1 : (b >> 5) == 0x6 ? 2 : (b >> 4) == 0xE ? 3 : (b >> 3) == 0x1E ? 4 : 0;
        if (length == 0 || i + length > utf8.size()) {
            out.push_back(U'\uFFFD');
            ++i;
            continue;
        }
        char32_t cp = length == 1 ? b : b & (0x7F >> length);
        bool ok = true;
        for (int k = 1; k < length; ++k) {
            const auto c = static_cast<unsigned char>(utf8[i + k]);
            if ((c >> 6) != 0x2) ok = false;
            cp = (cp << 6) | (c & 0x3F);
        }
        if (!ok) {
            out.push_back(U'\uFFFD');
            // Skips just one byte after an error, so decoding picks up again at the next valid
            // lead byte.
            ++i;
            continue;
        }
        out.push_back(cp);
        i += length;
    }
    return out;
}

std::vector<GlyphQuad> LayoutText(const FontAtlas& font, std::string_view utf8, const TextRect& rect,
                                  const TextStyle& style) {
    std::vector<GlyphQuad> quads;
    if (style.fontSize <= 0.0f || utf8.empty()) return quads;
    const float scale = style.fontSize / FontAtlas::kBakeSize;
    const std::vector<Line> lines = BreakLines(font, DecodeUtf8(utf8), rect.size.x / scale, style.wrap);

    const float lineHeight = font.lineHeight() * scale * style.lineSpacing;
    // Counts full line steps only between lines: three lines with a step of 20 and ascent plus
    // descent of 18 make 58. In a rectangle 100 high, Middle then starts 21 down. A block taller
    // than the rectangle gets a negative offset and overflows.
    const float blockHeight =
        lineHeight * static_cast<float>(lines.size() - 1) + (font.ascent() + font.descent()) * scale;
    float top = rect.position.y;
    if (style.vertical == VerticalAlign::Middle) top += (rect.size.y - blockHeight) * 0.5f;
    if (style.vertical == VerticalAlign::Bottom) top += rect.size.y - blockHeight;

    float baseline = top + font.ascent() * scale;
    for (const Line& line : lines) {
        float x = rect.position.x;
        const float width = line.width * scale;
        if (style.horizontal == HorizontalAlign::Center) x += (rect.size.x - width) * 0.5f;
        if (style.horizontal == HorizontalAlign::Right) x += rect.size.x - width;
        for (size_t i = 0; i < line.text.size(); ++i) {
            const char32_t c = line.text[i];
            const Glyph& g = font.glyph(c);
            // Spaces and glyphs without width get no quad, but the pen still advances below.
            if (g.offsetMax.x > g.offsetMin.x && c != U' ') {
                GlyphQuad q;
                q.min = {x + g.offsetMin.x * scale, baseline + g.offsetMin.y * scale};
                q.max = {x + g.offsetMax.x * scale, baseline + g.offsetMax.y * scale};
                q.uvMin = g.uvMin;
                q.uvMax = g.uvMax;
                quads.push_back(q);
            }
            x += Advance(font, c, i + 1 < line.text.size() ? line.text[i + 1] : 0) * scale;
        }
        baseline += lineHeight;
    }
    return quads;
}

}  // namespace platform::sdl
