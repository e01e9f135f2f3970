#pragma once
#include <span>
#include <vector>

#include <glm/vec2.hpp>

#include "engine/ui/TextGlyph.h"
#include "platform/sdl/FontAtlas.h"

namespace platform::sdl {

struct GlyphQuad {
    glm::vec2 min{0.0f}, max{0.0f};  // pixels, y down
    glm::vec2 uvMin{0.0f}, uvMax{0.0f};
};

// The atlas quads of laid-out glyphs: each glyph's bitmap at its pen, scaled from the bake size to
// its own, moved by offset. Glyphs without a bitmap (spaces) or missing from the atlas add none.
void AppendGlyphQuads(const FontAtlas& atlas, std::span<const engine::TextGlyph> glyphs, glm::vec2 offset,
                      std::vector<GlyphQuad>& out);

}  // namespace platform::sdl
