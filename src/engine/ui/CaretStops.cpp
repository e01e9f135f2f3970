/*
 * Turns a laid-out label into caret positions and finds the one nearest to a point. The
 * constructor first records each line's baseline and extent, then walks the text's code points
 * beside the laid-out glyphs, adding one stop per code point and one after the last. Nearest picks
 * a line by height and then a stop on it by x.
 */
#include "engine/ui/CaretStops.h"

#include <cmath>
#include <limits>
#include <string>

#include "engine/text/Utf8.h"

namespace engine {
namespace {

// Where the alignment starts a line of no width, and the baseline of a lone line.
float AlignedX(const LaidOutLabel& label) {
    // The remainder by 3 picks the column: 0, 1 or 2 gives an x of 0, half the width or the full
    // width.
    const int horizontal = static_cast<int>(label.settings.alignment) % 3;
    return label.rect.width * 0.5f * static_cast<float>(horizontal);
}

float LoneBaseline(const LaidOutLabel& label, float ascent, float descent) {
    const int vertical = static_cast<int>(label.settings.alignment) / 3;
    const float top = (label.rect.height - ascent - descent) * 0.5f * static_cast<float>(vertical);
    return top + ascent;
}

float PixelSize(const LaidOutLabel& label) {
    if (label.laid.pixelSize > 0.0f) return label.laid.pixelSize;
    const TextSettings& s = label.settings;
    return (s.bestFit ? static_cast<float>(s.maxFontSize) : s.fontSize) * s.pixelsPerUnit;
}

}  // namespace

CaretStops::CaretStops(const LaidOutLabel& label) {
    const Font& font = *label.font;
    const LaidOutText& laid = label.laid;
    const float scale = PixelSize(label) / Font::kBakeSize;
    ascent_ = font.ascent() * scale;
    descent_ = font.descent() * scale;

    for (const TextLine& line : laid.lines) {
        Line l{line.baseline, AlignedX(label), AlignedX(label)};
        if (line.glyphCount > 0) {
            const TextGlyph& first = laid.glyphs[line.firstGlyph];
            const TextGlyph& last = laid.glyphs[line.firstGlyph + line.glyphCount - 1];
            l.start = first.pen.x;
            l.end = last.pen.x + font.glyph(last.codepoint).advance * scale;
        }
        lines_.push_back(l);
    }
    // Keeps lines_ from being empty, since the walk below reads lines_[l] even for a label with no
    // laid-out line.
    if (lines_.empty()) lines_.push_back({LoneBaseline(label, ascent_, descent_), AlignedX(label), AlignedX(label)});

    // Walks the code points along the glyphs: '\n' and '\r' have none, and neither has a space that
    // wrapping dropped where it broke a line.
    size_t l = 0;
    size_t g = laid.lines.empty() ? 0 : laid.lines[0].firstGlyph;
    const auto lineGlyphEnd = [&] {
        return laid.lines.empty() ? 0 : laid.lines[l].firstGlyph + laid.lines[l].glyphCount;
    };
    const auto here = [&] { return g < lineGlyphEnd() ? laid.glyphs[g].pen.x : lines_[l].end; };
    const auto nextLine = [&] {
        ++l;
        g = laid.lines[l].firstGlyph;
    };
    for (char32_t c : DecodeUtf8(label.text)) {
        const bool below = l + 1 < laid.lines.size();
        if (c == U'\n' || c == U'\r') {
            stops_.push_back({here(), l});
            if (c == U'\n' && below) nextLine();
            continue;
        }
        if (g >= lineGlyphEnd() && below && c != U' ') nextLine();
        stops_.push_back({here(), l});
        if (g < lineGlyphEnd()) ++g;
    }
    stops_.push_back({here(), l});
}

size_t CaretStops::Nearest(glm::vec2 point) const {
    size_t nearestLine = 0;
    float lineDistance = std::numeric_limits<float>::max();
    for (size_t i = 0; i < lines_.size(); ++i) {
        // With y down, the middle of the text lies above the baseline by half of ascent minus
        // descent: 10 pixels for 30 and 10.
        const float middle = lines_[i].baseline + (descent_ - ascent_) * 0.5f;
        if (const float d = std::abs(point.y - middle); d < lineDistance) {
            lineDistance = d;
            nearestLine = i;
        }
    }
    size_t best = 0;
    float distance = std::numeric_limits<float>::max();
    bool onLine = false;
    for (size_t i = 0; i < stops_.size(); ++i) {
        const bool here = stops_[i].line == nearestLine;
        if (onLine && !here) continue;
        const float d = std::abs(point.x - stops_[i].x);
        // The first stop on the nearest line replaces the best so far, even one with a closer x;
        // from then on other lines are skipped. On equal distances the earlier stop stays.
        if ((here && !onLine) || d < distance) {
            best = i;
            distance = d;
            onLine = onLine || here;
        }
    }
    return best;
}

}  // namespace engine
