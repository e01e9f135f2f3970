#pragma once
#include <glm/mat4x4.hpp>
#include <cstdint>
#include <memory>
#include <optional>
#include <span>
#include <vector>

#include "engine/ui/UiDrawList.h"
#include "platform/sdl/DepthOccluders.h"
#include "platform/sdl/FontAtlas.h"
#include "platform/sdl/GlyphQuads.h"
#include "platform/sdl/OutlineAtlas.h"
#include "platform/sdl/ShaderProgram.h"
#include "platform/sdl/TextureCache.h"
#include "platform/sdl/TriangleClip.h"
#include "platform/sdl/UiBatcher.h"
#include "platform/sdl/UiVertex.h"

namespace engine {
struct DrawCamera;
}

namespace platform::sdl {

// Draws the UI draw list over the 3D view: quads (pictures, colours, fills) and laid-out text, and 3D
// labels facing a camera. Glyphs and plain colours come from the font atlas, baked from the list's
// fonts when they first appear, and outlines from grown glyphs in the same texture, pictures from
// their textures; each item goes to the batcher, which
// keeps draws few while the result stays that of list order. Items that carry a clip rectangle have
// their triangles cut to it here, so clipping costs no draw and no state change.
class UiRenderer {
public:
    // None, with a log line, when the shader does not build.
    static std::unique_ptr<UiRenderer> Create(const GlApi& gl, TextureCache& textures);
    ~UiRenderer();

    // The list's items [first, last), over what is drawn; with occluders, what an opaque area of a
    // later item covers is not shaded.
    void DrawScreen(const engine::UiDrawList& list, glm::ivec2 screenSize, const DepthOccluders* occluders = nullptr,
                    size_t first = 0, size_t last = SIZE_MAX);
    void DrawWorldTexts(const engine::UiDrawList& list, const engine::DrawCamera& camera);
    int TakeDrawCalls();
    const FontAtlas& atlas() const { return atlas_; }

private:
    UiRenderer(const GlApi& gl, TextureCache& textures) : gl_(gl), textures_(textures) {}

    using Vertex = UiVertex;
    // One list item's vertices in staged_, and the batch the batcher gave it.
    struct Item {
        size_t first;
        size_t count;
        size_t batch;
    };
    // Bakes the faces whose fonts are new to the atlas and uploads their bands.
    void UpdateAtlas(const engine::UiDrawList& list);
    void UploadBand(engine::FontStyle face, const std::vector<uint8_t>& coverage);
    // Puts the outline glyphs baked since the last draw into the atlas texture.
    void UploadOutlines();
    // covers: the opaque areas of later items, whole pixels.
    void AddQuad(const engine::UiDrawItem& item, std::span<const engine::UiRect> covers);
    void AddText(const engine::UiDrawItem& item, std::span<const engine::TextGlyph> glyphs);
    void AddWorldText(const engine::WorldTextItem& item, std::span<const engine::TextGlyph> glyphs, glm::vec3 right,
                      glm::vec3 up);
    void PushQuads(std::span<const GlyphQuad> quads, glm::vec2 offset, const engine::Color& colour);
    // A label's glyph quads, outline first, each run handed to push(quads, offset, colour).
    template <class PushRun>
    void StageGlyphs(std::span<const engine::TextGlyph> glyphs, float outlineWidth, const engine::Color& outlineColor,
                     std::span<const glm::vec2> outlineDirections, const engine::Color& colour, PushRun push);
    void Push(glm::vec3 position, glm::vec2 uv, const engine::Color& colour);
    // Ends the item begun at staged_[first]: cut to clip_ when set; screen items are placed by their
    // bounds, world text is all glyphs and joins one run.
    void EndItem(GLuint texture, size_t first, bool screen);
    void ClipStaged(size_t first, const engine::UiRect& clip);
    void Flush(const glm::mat4& transform);

    const GlApi& gl_;
    TextureCache& textures_;
    FontAtlas atlas_;
    OutlineAtlas outlines_;
    std::unique_ptr<ShaderProgram> program_;
    GLuint atlasTexture_ = 0;
    GLuint vertexArray_ = 0;
    GLuint buffer_ = 0;
    UiBatcher batcher_;
    std::vector<Vertex> staged_;  // in list order
    std::vector<Item> items_;
    std::vector<Vertex> vertices_;  // in batch order, as uploaded
    std::vector<size_t> batchStart_;  // first vertex of each batch, and the end
    std::vector<size_t> batchCursor_;  // where each batch's next item goes
    std::vector<GlyphQuad> quads_;  // the glyphs (or outlines) of one text item
    std::vector<GlyphQuad> unbaked_;  // its glyphs whose outline is not baked
    std::optional<engine::UiRect> clip_;  // of the screen item being added
    float z_ = 0.0f;  // of the screen item being added
    std::vector<Vertex> clipped_;
    std::vector<engine::UiRect> covers_;  // the list's opaque areas, whole pixels
    std::vector<engine::UiRect> pieces_;  // of the quad being added
    int drawCalls_ = 0;
};

}  // namespace platform::sdl
