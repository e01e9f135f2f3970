/*
 * Bakes grown copies of font glyphs on demand and remembers them by face, code point and
 * half-texel radius. Find returns a remembered glyph or dilates the fill glyph's coverage, has
 * Place reserve room on a shelf, and queues the texels as a patch for upload. Once Place fails,
 * new outlines are refused until Clear, while those already baked are still found.
 */
#include "platform/sdl/OutlineAtlas.h"

#include <algorithm>
#include <cmath>
#include <utility>

#include "engine/core/Log.h"
#include "platform/sdl/GlyphDilation.h"

namespace platform::sdl {

const FontAtlas::Glyph* OutlineAtlas::Find(const FontAtlas& atlas, engine::FontStyle face, char32_t codepoint,
                                           float radius) {
    // Written as a negation so that a NaN radius is turned away too.
    if (!(radius > 0.0f) || radius > kMaxRadius) return nullptr;
    // The thinnest outline baked is half a texel: thinner ones would not show at all.
    const int halves = std::max(1, static_cast<int>(std::lround(radius * 2.0f)));
    // A radius of 1.3 doubles to 2.6 and rounds to 3 halves, so it shares the 1.5 texel bake.
    const Key key{face, codepoint, halves};
    if (auto it = glyphs_.find(key); it != glyphs_.end()) return it->second ? &*it->second : nullptr;
    if (full_) return nullptr;

    const FontAtlas::Glyph* fill = atlas.Find(face, codepoint);
    if (!fill || fill->texelMax.x <= fill->texelMin.x || fill->texelMax.y <= fill->texelMin.y) {
        // Remembers the miss, so missing and blank glyphs are not looked up in the font again.
        glyphs_.emplace(key, std::nullopt);
        return nullptr;
    }
    const float rounded = static_cast<float>(halves) * 0.5f;
    // One texel beyond the outline stays empty, so bilinear samples at the quad's edge read nothing.
    const int pad = static_cast<int>(std::ceil(rounded)) + 1;
    DilatedCoverage grown =
        DilateCoverage(atlas.coverage(face), FontAtlas::kWidth, fill->texelMin, fill->texelMax, rounded, pad);
    const std::optional<glm::ivec2> at = Place(grown.size);
    if (!at) {
        full_ = true;
        if (!std::exchange(warned_, true))
            engine::Log::Warning("font: the outline rows are full, outlines are drawn the slow way until they clear");
        return nullptr;
    }
    const glm::vec2 atlasSize(FontAtlas::kWidth, FontAtlas::kHeight);
    FontAtlas::Glyph g;
    g.texelMin = *at;
    g.texelMax = *at + grown.size;
    g.uvMin = glm::vec2(g.texelMin) / atlasSize;
    g.uvMax = glm::vec2(g.texelMax) / atlasSize;
    // The quad grows by the padding on each side: a 1.5 texel outline has pad 2 + 1 = 3.
    g.offsetMin = fill->offsetMin - static_cast<float>(pad);
    g.offsetMax = fill->offsetMax + static_cast<float>(pad);
    patches_.push_back({at->x, at->y, grown.size, std::move(grown.texels)});
    // Map nodes do not move on insertion, so this pointer stays valid until Clear.
    return &*glyphs_.emplace(key, g).first->second;
}

std::optional<glm::ivec2> OutlineAtlas::Place(glm::ivec2 size) {
    // Shelves left to right, one empty texel between patches.
    if (cursor_.x + size.x > FontAtlas::kWidth) {
        // The next shelf starts one texel below the tallest patch of this one.
        cursor_ = {0, cursor_.y + shelfHeight_ + 1};
        shelfHeight_ = 0;
    }
    if (size.x > FontAtlas::kWidth || cursor_.y + size.y > FontAtlas::kOutlineRows) return std::nullopt;
    const glm::ivec2 at(cursor_.x, FontAtlas::kOutlineTop + cursor_.y);
    cursor_.x += size.x + 1;
    shelfHeight_ = std::max(shelfHeight_, size.y);
    return at;
}

void OutlineAtlas::Clear() {
    glyphs_.clear();
    patches_.clear();
    cursor_ = {0, 0};
    shelfHeight_ = 0;
    full_ = false;
}

}  // namespace platform::sdl
