#pragma once
#include <memory>

#include "engine/core/Picture.h"
#include "engine/scene3d/Scene3dDrawList.h"
#include "engine/ui/UiDrawList.h"
#include "platform/sdl/BackdropSnapshot.h"
#include "platform/sdl/DepthOccluders.h"
#include "platform/sdl/Framebuffer.h"
#include "platform/sdl/SceneRenderer.h"
#include "platform/sdl/TextureCache.h"
#include "platform/sdl/UiRenderer.h"

namespace engine {
class Engine;
}

namespace platform::sdl {

// Draws what an engine shows (every camera's 3D view, 3D labels, then the UI) straight into the
// window, or into a framebuffer object for a screenshot: reading that back gives the same pixels on
// every video path, and the window's frames cost no extra copy. Under a freezing backdrop, what lies
// behind it is copied from the last frame while it stays the same.
class FrameRenderer {
public:
    // None, with a log line, when a shader does not build. Needs a current GL ES 3 context.
    static std::unique_ptr<FrameRenderer> Create(const GlApi& gl);
    ~FrameRenderer();

    enum class Target { Window, Picture };
    // Renders the engine's current state at the given pixel size into the current window or the
    // picture framebuffer; false when the framebuffer fails.
    bool Render(engine::Engine& engine, glm::ivec2 size, Target target);
    // The picture framebuffer's pixels; empty (0 x 0) before anything was rendered into it.
    engine::Picture Read() const;
    // Draw calls of the last Render.
    int drawCalls() const { return drawCalls_; }
    // The UI draw list the last Render drew, and the glyph atlas it drew the text with.
    const engine::UiDrawList& uiList() const { return uiList_; }
    const FontAtlas& fontAtlas() const { return ui_->atlas(); }
    const TextureCache& textures() const { return *textures_; }

private:
    explicit FrameRenderer(const GlApi& gl) : gl_(gl), snapshot_(gl) {}
    // Every camera's 3D view and the 3D labels.
    void DrawView();
    // The view and the UI items before the freezing backdrop at item backdrop: the kept copy while it
    // holds, else drawn and offered to it.
    void DrawBehind(size_t backdrop, GLuint framebuffer, glm::ivec2 size);

    const GlApi& gl_;
    std::unique_ptr<TextureCache> textures_;
    std::unique_ptr<SceneRenderer> scene_;
    std::unique_ptr<UiRenderer> ui_;
    std::unique_ptr<Framebuffer> framebuffer_;  // made for the first screenshot
    engine::Scene3dDrawList sceneList_;
    engine::UiDrawList uiList_;
    DepthOccluders occluders_;
    BackdropSnapshot snapshot_;
    int drawCalls_ = 0;
};

}  // namespace platform::sdl
