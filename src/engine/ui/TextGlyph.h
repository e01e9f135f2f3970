#pragma once
#include <glm/vec2.hpp>

#include "engine/ui/FontStyle.h"

namespace engine {

// A glyph placed by text layout: the code point to draw (one its font has), the pen on the baseline
// (pixels, y down), the size of one em in pixels, and the face.
struct TextGlyph {
    char32_t codepoint = 0;
    glm::vec2 pen{0.0f};
    float size = 0.0f;
    FontStyle face = FontStyle::Normal;

    [[nodiscard]] bool operator==(const TextGlyph&) const = default;
};

}  // namespace engine
