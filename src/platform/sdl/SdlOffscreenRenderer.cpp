/*
 * Draws the engine's state into a picture on request and saves it as PNG. Attach sets up the
 * context and renderer once; Capture and WriteScreenshot depend on it.
 */
#include "platform/sdl/SdlOffscreenRenderer.h"

#include "engine/core/Engine.h"
#include "engine/core/Input.h"
#include "engine/core/Log.h"
#include "platform/sdl/PngFile.h"

namespace platform::sdl {

bool SdlOffscreenRenderer::Attach(engine::Engine&) {
    if (renderer_) return true;
    GlContextOptions options;
    options.offscreen = true;
    options.size = {64, 64};  // frames go to a framebuffer of the screen's size, not to this surface
    context_ = GlContext::Create(options);
    if (!context_) return false;
    renderer_ = FrameRenderer::Create(context_->gl());
    // Dropping the context too leaves both members empty, so a later Attach starts from the
    // beginning.
    if (!renderer_) {
        context_.reset();
        return false;
    }
    return true;
}

engine::Picture SdlOffscreenRenderer::Capture(engine::Engine& engine) {
    if (!renderer_) return {};
    context_->MakeCurrent();
    const engine::Input* input = engine.GetSystem<engine::Input>();
    // The engine's input system holds the screen size; without one, a portrait size of 1080 x 1920
    // is used.
    const glm::ivec2 size = input != nullptr ? input->screenSize() : glm::ivec2(1080, 1920);
    if (!renderer_->Render(engine, size, FrameRenderer::Target::Picture)) return {};
    return renderer_->Read();
}

bool SdlOffscreenRenderer::WriteScreenshot(engine::Engine& engine, const std::filesystem::path& file) {
    if (!renderer_) {
        engine::Log::Error("screenshot " + file.string() + ": no offscreen renderer");
        return false;
    }
    // If drawing fails, Capture's empty picture goes to WritePng, whose result is returned.
    return WritePng(Capture(engine), file);
}

}  // namespace platform::sdl
