#pragma once
#include <cstdint>
#include <map>
#include <optional>
#include <tuple>
#include <utility>
#include <vector>

#include "platform/sdl/FontAtlas.h"

namespace platform::sdl {

// Outline glyphs, each the atlas glyph grown by an outline's width, baked when first drawn into the
// font atlas's outline rows: an outline is then one quad per glyph under the fill, not copies of the
// glyph around it. Widths are in bake-size texels, rounded to half texels, so one bake serves every
// size and width that come to the same. The rows hold what fits; the owner clears them when full.
class OutlineAtlas {
public:
    // Wider outlines are not baked (their glyphs would crowd the rows): the caller draws them otherwise.
    static constexpr float kMaxRadius = 12.0f;

    // Texels to upload to the atlas texture at (x, y), as coverage.
    struct Patch {
        int x = 0, y = 0;
        glm::ivec2 size{0};
        std::vector<uint8_t> coverage;
    };

    // The outline of a face's glyph, radius bake-size texels wide, placed like FontAtlas glyphs; none
    // when the face lacks the glyph, the radius is not above 0 or beyond kMaxRadius, or the rows are full.
    const FontAtlas::Glyph* Find(const FontAtlas& atlas, engine::FontStyle face, char32_t codepoint, float radius);
    // What was baked since the last call, for the texture.
    std::vector<Patch> TakePatches() { return std::exchange(patches_, {}); }
    bool full() const { return full_; }
    // Forgets every outline (the rows are then written again as glyphs come).
    void Clear();

private:
    using Key = std::tuple<engine::FontStyle, char32_t, int>;  // face, code point, radius in half texels

    std::optional<glm::ivec2> Place(glm::ivec2 size);

    std::map<Key, std::optional<FontAtlas::Glyph>> glyphs_;  // none: the face lacks it
    std::vector<Patch> patches_;
    glm::ivec2 cursor_{0};  // where the shelf's next patch goes
    int shelfHeight_ = 0;
    bool full_ = false;
    bool warned_ = false;  // once a run: a screen that overfills the rows would say so every frame
};

}  // namespace platform::sdl
