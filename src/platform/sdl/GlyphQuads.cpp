#include "platform/sdl/GlyphQuads.h"

namespace platform::sdl {

void AppendGlyphQuads(const FontAtlas& atlas, std::span<const engine::TextGlyph> glyphs, glm::vec2 offset,
                      std::vector<GlyphQuad>& out) {
    for (const engine::TextGlyph& g : glyphs) {
        const FontAtlas::Glyph* bitmap = atlas.Find(g.face, g.codepoint);
        if (!bitmap || bitmap->offsetMax.x <= bitmap->offsetMin.x || bitmap->offsetMax.y <= bitmap->offsetMin.y) {
            continue;
        }
        const float scale = g.size / engine::Font::kBakeSize;
        const glm::vec2 pen = g.pen + offset;
        out.push_back({pen + bitmap->offsetMin * scale, pen + bitmap->offsetMax * scale, bitmap->uvMin, bitmap->uvMax});
    }
}

}  // namespace platform::sdl
