#include "platform/sdl/FrameRenderer.h"

#include <algorithm>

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
    GLuint framebuffer = 0;
    if (target == Target::Picture) {
        if (!framebuffer_) framebuffer_ = std::make_unique<Framebuffer>(gl_);
        if (!framebuffer_->Resize(size)) return false;
        framebuffer_->Bind();
        framebuffer = framebuffer_->id();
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
    const std::optional<size_t> backdrop = uiList_.LastFreezing();
    if (backdrop) {
        DrawBehind(*backdrop, framebuffer, size);
    } else {
        snapshot_.Drop();
        DrawView();
    }
    // The backdrop itself stays live: its fade shows over the still picture.
    ui_->DrawScreen(uiList_, size, occluders_.worthTestingUi() ? &occluders_ : nullptr, backdrop.value_or(0));

    drawCalls_ = scene_->TakeDrawCalls() + ui_->TakeDrawCalls();
    return true;
}

void FrameRenderer::DrawBehind(size_t backdrop, GLuint framebuffer, glm::ivec2 size) {
    const uint64_t key = BackdropSnapshot::KeyOf(uiList_, sceneList_, size);
    if (snapshot_.Holds(key) && snapshot_.Restore(framebuffer, size)) return;
    // Without the opaque areas above the backdrop: what is kept must have no holes where panels that
    // may move or close now lie.
    const auto above = std::find_if(uiList_.opaqueAreas.begin(), uiList_.opaqueAreas.end(),
                                    [&](const engine::UiDrawList::OpaqueArea& area) { return area.item >= backdrop; });
    occluders_.Set({uiList_.opaqueAreas.begin(), above}, size);
    DrawView();
    ui_->DrawScreen(uiList_, size, occluders_.worthTestingUi() ? &occluders_ : nullptr, 0, backdrop);
    snapshot_.Offer(key, framebuffer, size);
    occluders_.Set(uiList_.opaqueAreas, size);
}

void FrameRenderer::DrawView() {
    for (const engine::DrawCamera& camera : sceneList_.cameras) scene_->DrawCamera(sceneList_, camera, occluders_);
    // 3D labels belong to the world the last camera shows.
    if (!sceneList_.cameras.empty()) ui_->DrawWorldTexts(uiList_, sceneList_.cameras.back());
}

}  // namespace platform::sdl
