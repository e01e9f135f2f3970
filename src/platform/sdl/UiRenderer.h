#pragma once
#include <glm/mat4x4.hpp>
#include <memory>
#include <vector>

#include "engine/ui/UiDrawList.h"
#include "platform/sdl/FontAtlas.h"
#include "platform/sdl/ShaderProgram.h"
#include "platform/sdl/TextLayout.h"
#include "platform/sdl/UiBatcher.h"
#include "platform/sdl/TextureCache.h"

namespace engine {
struct DrawCamera;
}

namespace platform::sdl {

// Draws the UI draw list over the 3D view: quads (pictures, colours, fills) and text, and 3D labels
// facing a camera. Glyphs and plain colours come from the font atlas, pictures from their textures;
// each item goes to the batcher, which keeps draws few while the result stays that of list order.
class UiRenderer {
public:
    // None, with a log line, when the shader does not build.
    static std::unique_ptr<UiRenderer> Create(const GlApi& gl, TextureCache& textures, const FontAtlas& font);
    ~UiRenderer();

    void DrawScreen(const engine::UiDrawList& list, glm::ivec2 screenSize);
    void DrawWorldTexts(const engine::UiDrawList& list, const engine::DrawCamera& camera);
    int TakeDrawCalls();

private:
    UiRenderer(const GlApi& gl, TextureCache& textures, const FontAtlas& font)
        : gl_(gl), textures_(textures), font_(font) {}

    struct Vertex {
        float position[3];
        float uv[2];
        float colour[4];
    };
    // One list item's vertices in staged_, and the batch the batcher gave it.
    struct Item {
        size_t first;
        size_t count;
        size_t batch;
    };
    void AddQuad(const engine::UiDrawItem& item);
    void AddText(const engine::UiDrawItem& item, std::string_view text);
    void AddWorldText(const engine::WorldTextItem& item, std::string_view text, glm::vec3 right, glm::vec3 up);
    void Push(glm::vec3 position, glm::vec2 uv, const engine::Color& colour);
    // Ends the item begun at staged_[first]; screen items are placed by their bounds, world text is
    // all glyphs and joins one run.
    void EndItem(GLuint texture, size_t first, bool screen);
    void Flush(const glm::mat4& transform);

    const GlApi& gl_;
    TextureCache& textures_;
    const FontAtlas& font_;
    std::unique_ptr<ShaderProgram> program_;
    GLuint atlas_ = 0;
    GLuint vertexArray_ = 0;
    GLuint buffer_ = 0;
    UiBatcher batcher_;
    std::vector<Vertex> staged_;  // in list order
    std::vector<Item> items_;
    std::vector<Vertex> vertices_;  // in batch order, as uploaded
    std::vector<size_t> batchStart_;  // first vertex of each batch, and the end
    std::vector<size_t> batchCursor_;  // where each batch's next item goes
    int drawCalls_ = 0;
};

// The layout style a text anchor stands for.
TextStyle StyleFor(engine::TextAnchor anchor, float fontSize, bool wrap);

}  // namespace platform::sdl
