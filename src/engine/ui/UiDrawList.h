#pragma once
#include <array>
#include <cstddef>
#include <cstdint>
#include <optional>
#include <span>
#include <string>
#include <string_view>
#include <vector>

#include <glm/gtc/quaternion.hpp>
#include <glm/vec2.hpp>
#include <glm/vec3.hpp>

#include "engine/core/Color.h"
#include "engine/core/Picture.h"
#include "engine/text/Font.h"
#include "engine/ui/FontStyle.h"
#include "engine/ui/Image.h"
#include "engine/ui/TextGlyph.h"
#include "engine/ui/UiRect.h"

namespace engine {

// One thing to draw on top of the 3D view, in screen pixels (top-left origin, y down).
struct UiDrawItem {
    enum class Kind { Quad, Text };
    Kind kind = Kind::Quad;
    UiRect rect;
    Color color = Color::White();
    // Set when the item crosses the edge of the clip rectangle of the masks above it (screen
    // pixels): only what lies inside is shown. Items wholly outside are not in the list at all.
    std::optional<UiRect> clip;
    // Set on a full-screen backdrop that freezes what lies behind it: while the items before it show
    // the same (UiDrawList::behindFreezeKey), the renderer may show them and the 3D view as last drawn.
    bool freezesBelow = false;

    // Quad: the picture (none: a plain coloured quad) and the part of it shown, u right and v down
    // from its top-left corner. Horizontal and vertical fills are already cut into rect and uv; a
    // radial fill keeps the whole rect and the renderer shows fillAmount of it, turning from
    // fillOrigin, clockwise or not.
    PictureRef picture;
    UiRect uv{0.0f, 0.0f, 1.0f, 1.0f};
    FillMethod fillMethod = FillMethod::Horizontal;
    float fillAmount = 1.0f;
    int fillOrigin = 0;
    bool fillClockwise = true;

    // Text: the label's rect, its text (a run of the list's text buffer), its glyphs as laid out (a
    // run of the list's glyphs, pens in screen pixels), one em in pixels, and an outline drawn under
    // the glyphs in outlineColor, outlineWidth pixels wide (0: none).
    size_t textOffset = 0;
    size_t textLength = 0;
    size_t glyphOffset = 0;
    size_t glyphCount = 0;
    float fontSize = 0.0f;
    Color outlineColor = Color::Black();
    float outlineWidth = 0.0f;
};

// A 3D text label to draw facing the camera at a world position. Its glyphs are laid out around the
// position in text pixels (y down), each worldPerPixel world units at scale 1, over an outline
// outlineWidth text pixels wide (0: none).
struct WorldTextItem {
    glm::vec3 position{0.0f};
    glm::quat rotation{1.0f, 0.0f, 0.0f, 0.0f};
    glm::vec3 scale{1.0f};
    Color color = Color::White();
    size_t textOffset = 0;
    size_t textLength = 0;
    size_t glyphOffset = 0;
    size_t glyphCount = 0;
    float fontSize = 0.0f;  // text pixels of one em
    float worldPerPixel = 0.0f;
    Color outlineColor = Color::Black();
    float outlineWidth = 0.0f;
};

// What the UI draws in one frame: canvas items bottom to top (immediate-mode labels last, on top)
// and the 3D labels. Texts and glyphs live in shared buffers so that a frame allocates nothing once
// warmed up. fonts holds the face each glyph names (none or fixed metrics: nothing to draw).
class UiDrawList {
public:
    std::vector<UiDrawItem> items;
    std::vector<WorldTextItem> worldTexts;
    std::array<FontRef, kFontStyleCount> fonts;
    // Screen areas that opaque quads cover, with the index of their item, in item order: nothing
    // drawn before that item shows there.
    struct OpaqueArea {
        UiRect area;
        size_t item = 0;
        [[nodiscard]] bool operator==(const OpaqueArea&) const = default;
    };
    std::vector<OpaqueArea> opaqueAreas;
    // What lies before the last freezing backdrop, as the list was built (before hidden quads were
    // left out): the kind, picture and text of each item, not where or how it shows. Elements coming
    // or going and texts or pictures changing give a new key; their motion and fading do not. 0
    // without a freezing backdrop.
    uint64_t behindFreezeKey = 0;

    // The last item that freezes what lies before it, if any.
    std::optional<size_t> LastFreezing() const {
        for (size_t i = items.size(); i-- > 0;) {
            if (items[i].freezesBelow) return i;
        }
        return std::nullopt;
    }
    // Sets behindFreezeKey from the items as they are now.
    void KeyWhatLiesBehind();

    void Clear() {
        items.clear();
        worldTexts.clear();
        opaqueAreas.clear();
        behindFreezeKey = 0;
        text_.clear();
        glyphs_.clear();
        fonts = {};
    }
    std::string_view TextOf(const UiDrawItem& item) const { return Run(item.textOffset, item.textLength); }
    std::string_view TextOf(const WorldTextItem& item) const { return Run(item.textOffset, item.textLength); }
    std::span<const TextGlyph> GlyphsOf(const UiDrawItem& item) const {
        return GlyphRun(item.glyphOffset, item.glyphCount);
    }
    std::span<const TextGlyph> GlyphsOf(const WorldTextItem& item) const {
        return GlyphRun(item.glyphOffset, item.glyphCount);
    }
    const FontRef& FontOf(FontStyle face) const { return fonts[static_cast<size_t>(face) % kFontStyleCount]; }

    // Appends a text to the buffer; returns its offset.
    size_t AddText(std::string_view text) {
        const size_t offset = text_.size();
        text_.append(text);
        return offset;
    }
    // Appends glyphs moved by offset; returns the offset of the first.
    size_t AddGlyphs(std::span<const TextGlyph> glyphs, glm::vec2 offset) {
        const size_t first = glyphs_.size();
        for (TextGlyph g : glyphs) {
            g.pen += offset;
            glyphs_.push_back(g);
        }
        return first;
    }

private:
    std::string_view Run(size_t offset, size_t length) const { return std::string_view(text_).substr(offset, length); }
    std::span<const TextGlyph> GlyphRun(size_t offset, size_t count) const {
        return offset + count <= glyphs_.size() ? std::span<const TextGlyph>(glyphs_).subspan(offset, count)
                                                : std::span<const TextGlyph>();
    }

    std::string text_;
    std::vector<TextGlyph> glyphs_;
};

}  // namespace engine
