#pragma once
#include <span>
#include <vector>

#include <glm/vec2.hpp>

#include "engine/ui/TextGlyph.h"
#include "platform/sdl/FontAtlas.h"
#include "platform/sdl/OutlineAtlas.h"

namespace platform::sdl {

struct GlyphQuad {
    glm::vec2 min{0.0f}, max{0.0f};  // pixels, y down
    glm::vec2 uvMin{0.0f}, uvMax{0.0f};
};

// The atlas quads of laid-out glyphs: each glyph's bitmap at its pen, scaled from the bake size to
// its own, moved by offset. Glyphs without a bitmap (spaces) or missing from the atlas add none.
void AppendGlyphQuads(const FontAtlas& atlas, std::span<const engine::TextGlyph> glyphs, glm::vec2 offset,
                      std::vector<GlyphQuad>& out);

// The outline quads of laid-out glyphs, width pixels around each, from outline glyphs baked on
// first use. A glyph whose outline is not baked (too wide, the rows full) puts its fill quad in
// unbaked instead, to be outlined another way.
void AppendOutlineQuads(const FontAtlas& atlas, OutlineAtlas& outlines, std::span<const engine::TextGlyph> glyphs,
                        float width, std::vector<GlyphQuad>& out, std::vector<GlyphQuad>& unbaked);

}  // namespace platform::sdl
