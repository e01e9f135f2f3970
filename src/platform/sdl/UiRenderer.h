#pragma once
#include <glm/mat4x4.hpp>
#include <memory>
#include <vector>

#include "engine/ui/UiDrawList.h"
#include "platform/sdl/FontAtlas.h"
#include "platform/sdl/ShaderProgram.h"
#include "platform/sdl/TextLayout.h"
#include "platform/sdl/TextureCache.h"

namespace engine {
struct DrawCamera;
}

namespace platform::sdl {

// Draws the UI draw list over the 3D view: quads (pictures, colours, fills) and text in list order,
// one draw for each run of items that needs no other picture; and 3D labels facing a camera.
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

    enum class Kind { Picture = 0, Glyph = 1, Colour = 2 };
    struct Vertex {
        float position[3];
        float kind;
        float uv[2];
        float colour[4];
    };
    struct Batch {
        GLuint picture;  // 0 while no vertex of the run needs one
        GLsizei first;
        GLsizei count;
    };
    void AddQuad(const engine::UiDrawItem& item);
    void AddText(const engine::UiDrawItem& item, std::string_view text);
    void AddWorldText(const engine::WorldTextItem& item, std::string_view text, glm::vec3 right, glm::vec3 up);
    void Push(Kind kind, GLuint picture, glm::vec3 position, glm::vec2 uv, const engine::Color& colour);
    void Flush(const glm::mat4& transform);

    const GlApi& gl_;
    TextureCache& textures_;
    const FontAtlas& font_;
    std::unique_ptr<ShaderProgram> program_;
    GLuint atlas_ = 0;
    GLuint vertexArray_ = 0;
    GLuint buffer_ = 0;
    std::vector<Vertex> vertices_;
    std::vector<Batch> batches_;
    int drawCalls_ = 0;
};

// The layout style a text anchor stands for.
TextStyle StyleFor(engine::TextAnchor anchor, float fontSize, bool wrap);

}  // namespace platform::sdl
