/*
 * Turns laid-out glyphs into textured quads, from the fill atlas or from the outline atlas. Both
 * paths look up the fill bitmap first, drop glyphs with nothing to show, and place the rest
 * through QuadOf, so an outline lines up with its fill. Results are appended, and what the output
 * vectors already hold stays.
 */
#include "platform/sdl/GlyphQuads.h"

namespace platform::sdl {

namespace {

// At half the bake size scale is 0.5, so an offsetMin of (4, -20) lands at pen + (2, -10).
GlyphQuad QuadOf(const FontAtlas::Glyph& bitmap, const engine::TextGlyph& g, glm::vec2 offset) {
    const float scale = g.size / engine::Font::kBakeSize;
    const glm::vec2 pen = g.pen + offset;
    return {pen + bitmap.offsetMin * scale, pen + bitmap.offsetMax * scale, bitmap.uvMin, bitmap.uvMax};
}

bool HasBitmap(const FontAtlas::Glyph* bitmap) {
    return bitmap && bitmap->offsetMax.x > bitmap->offsetMin.x && bitmap->offsetMax.y > bitmap->offsetMin.y;
}

}  // namespace

void AppendGlyphQuads(const FontAtlas& atlas, std::span<const engine::TextGlyph> glyphs, glm::vec2 offset,
                      std::vector<GlyphQuad>& out) {
    for (const engine::TextGlyph& g : glyphs) {
        const FontAtlas::Glyph* bitmap = atlas.Find(g.face, g.codepoint);
        if (HasBitmap(bitmap)) out.push_back(QuadOf(*bitmap, g, offset));
    }
}

void AppendOutlineQuads(const FontAtlas& atlas, OutlineAtlas& outlines, std::span<const engine::TextGlyph> glyphs,
                        float width, std::vector<GlyphQuad>& out, std::vector<GlyphQuad>& unbaked) {
    for (const engine::TextGlyph& g : glyphs) {
        const FontAtlas::Glyph* bitmap = atlas.Find(g.face, g.codepoint);
        // The size divides below, so zero must not get past here.
        if (!HasBitmap(bitmap) || g.size <= 0.0f) continue;
        // The outline grows the bake-size bitmap, which is then scaled to the glyph's size.
        const float radius = width * engine::Font::kBakeSize / g.size;
        // At a quarter of the bake size, a 2 pixel outline needs a radius of 8 here, which QuadOf
        // shrinks back to 2.
        const FontAtlas::Glyph* outline = outlines.Find(atlas, g.face, g.codepoint, radius);
        if (outline) out.push_back(QuadOf(*outline, g, {0.0f, 0.0f}));
        else unbaked.push_back(QuadOf(*bitmap, g, {0.0f, 0.0f}));
    }
}

}  // namespace platform::sdl
