#include "platform/sdl/FrameRenderer.h"

#include "engine/core/Engine.h"
#include "engine/scene3d/RenderWorld.h"
#include "engine/ui/UiSystem.h"

namespace platform::sdl {

std::unique_ptr<FrameRenderer> FrameRenderer::Create(const GlApi& gl) {
    std::unique_ptr<FrameRenderer> r(new FrameRenderer(gl));
    r->textures_ = std::make_unique<TextureCache>(gl);
    r->scene_ = SceneRenderer::Create(gl, *r->textures_);
    r->ui_ = UiRenderer::Create(gl, *r->textures_);
    if (!r->scene_ || !r->ui_) return nullptr;
    return r;
}

FrameRenderer::~FrameRenderer() = default;

engine::Picture FrameRenderer::Read() const { return framebuffer_ ? framebuffer_->Read() : engine::Picture{}; }

bool FrameRenderer::Render(engine::Engine& engine, glm::ivec2 size, Target target) {
    if (target == Target::Picture) {
        if (!framebuffer_) framebuffer_ = std::make_unique<Framebuffer>(gl_);
        if (!framebuffer_->Resize(size)) return false;
        framebuffer_->Bind();
    } else {
        gl_.BindFramebuffer(GL_FRAMEBUFFER, 0);
        gl_.Viewport(0, 0, size.x, size.y);
    }
    gl_.DepthMask(GL_TRUE);
    gl_.ClearColor(0.0f, 0.0f, 0.0f, 1.0f);
    gl_.Clear(GL_COLOR_BUFFER_BIT | GL_DEPTH_BUFFER_BIT);

    uiList_.Clear();
    sceneList_.Build(engine.GetSystem<engine::RenderWorld>(), static_cast<float>(size.x) / static_cast<float>(size.y));
    // Textures of pictures gone since the last frame go before this frame makes new ones.
    textures_->Sweep();
    // The UI first: the 3D view skips what its opaque parts cover.
    if (engine::UiSystem* ui = engine.GetSystem<engine::UiSystem>()) ui->BuildDrawList(engine, uiList_);
    occluders_.Set(uiList_.opaqueAreas, size);
    for (const engine::DrawCamera& camera : sceneList_.cameras) scene_->DrawCamera(sceneList_, camera, occluders_);

    // 3D labels belong to the world the last camera shows.
    if (!sceneList_.cameras.empty()) ui_->DrawWorldTexts(uiList_, sceneList_.cameras.back());
    ui_->DrawScreen(uiList_, size, occluders_.worthTestingUi() ? &occluders_ : nullptr);

    drawCalls_ = scene_->TakeDrawCalls() + ui_->TakeDrawCalls();
    return true;
}

}  // namespace platform::sdl
