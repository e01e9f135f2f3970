#pragma once
#include <glm/vec2.hpp>
#include <string_view>
#include <vector>

#include "platform/sdl/FontAtlas.h"

namespace platform::sdl {

enum class HorizontalAlign { Left, Center, Right };
enum class VerticalAlign { Top, Middle, Bottom };

struct TextStyle {
    float fontSize = 14.0f;  // pixels of one em
    HorizontalAlign horizontal = HorizontalAlign::Left;
    VerticalAlign vertical = VerticalAlign::Top;
    bool wrap = true;  // break lines at spaces to stay inside the rectangle's width
    float lineSpacing = 1.0f;
};

// A rectangle in pixels, y down.
struct TextRect {
    glm::vec2 position{0.0f};
    glm::vec2 size{0.0f};
};

struct GlyphQuad {
    glm::vec2 min{0.0f}, max{0.0f};  // pixels, y down
    glm::vec2 uvMin{0.0f}, uvMax{0.0f};
};

// Places the glyphs of UTF-8 text inside a rectangle: lines break at '\n' and, when wrapping, at the
// last space that keeps a line inside the width; lines are aligned per the style. Text may overflow the
// rectangle vertically, as labels do.
std::vector<GlyphQuad> LayoutText(const FontAtlas& font, std::string_view utf8, const TextRect& rect,
                                  const TextStyle& style);

// UTF-8 to code points; malformed bytes become U+FFFD.
std::u32string DecodeUtf8(std::string_view utf8);

}  // namespace platform::sdl
