#pragma once
#include <cstddef>
#include <string_view>
#include <vector>

#include <glm/vec2.hpp>

#include "engine/text/Font.h"
#include "engine/ui/FontStyle.h"
#include "engine/ui/TextAnchor.h"
#include "engine/ui/TextGlyph.h"
#include "engine/ui/TextOverflow.h"

namespace engine {

// How a text is laid out. Sizes are in text units (canvas units for UI text); the layout itself is
// in pixels, pixelsPerUnit of them to a unit.
struct TextSettings {
    float fontSize = 14.0f;  // one em
    float pixelsPerUnit = 1.0f;
    TextAnchor alignment = TextAnchor::UpperLeft;
    HorizontalOverflow horizontalOverflow = HorizontalOverflow::Wrap;
    VerticalOverflow verticalOverflow = VerticalOverflow::Overflow;
    float lineSpacing = 1.0f;  // times the font's line height
    // Best fit: the largest whole size from minFontSize to maxFontSize at which the text fits its
    // rectangle (wrapped when wrapping); minFontSize when none does. fontSize is then unused.
    bool bestFit = false;
    int minFontSize = 10;
    int maxFontSize = 40;
    FontStyle face = FontStyle::Normal;  // recorded on the glyphs

    [[nodiscard]] bool operator==(const TextSettings&) const = default;
};

// One line of laid-out text: its run of glyphs, its width (pixels, no trailing spaces) and baseline.
struct TextLine {
    size_t firstGlyph = 0;
    size_t glyphCount = 0;
    float width = 0.0f;
    float baseline = 0.0f;
};

struct LaidOutText {
    // Pens relative to the rectangle's top-left corner, in pixels, y down; spaces included.
    std::vector<TextGlyph> glyphs;
    std::vector<TextLine> lines;
    float fontSize = 0.0f;  // the size used, in units (best fit picks it)
    float pixelSize = 0.0f;  // pixels of one em
    glm::vec2 size{0.0f};  // the widest line and the height of the lines, in pixels
};

// Places the glyphs of UTF-8 text in a rectangle: lines break at '\n' and, when wrapping, at the
// last space that keeps a line inside the width (a longer word stays whole); lines sit per the
// alignment, lineSpacing line heights apart; overflow and best fit as set.
class TextLayout {
public:
    static LaidOutText Layout(const Font& font, std::string_view utf8, glm::vec2 rectPixels,
                              const TextSettings& settings);
    // The size in units text takes at settings.fontSize, as one line per paragraph (maxWidth <= 0 or
    // no wrapping) or wrapped at maxWidth units; what layout groups ask for as preferred sizes.
    static glm::vec2 Measure(const Font& font, std::string_view utf8, const TextSettings& settings,
                             float maxWidth = 0.0f);
};

}  // namespace engine
