/*
 * Joins an engine to an SDL window. Attach creates the GL context, then the renderer that draws
 * through it, and hands the platform services to the engine. After that a frame takes its events
 * through PumpEvents and its picture through Present. Attach must succeed before events are
 * pumped, since a resize reads context_. Screenshots go through the same Render step as Present
 * but use the picture target, with no swap and no pacing.
 */
#include "platform/sdl/SdlBackend.h"

#include <SDL.h>
#include <fmt/format.h>

#include "engine/core/Engine.h"
#include "engine/core/Input.h"
#include "engine/core/Log.h"
#include "platform/sdl/KeyTranslator.h"
#include "platform/sdl/PngFile.h"

namespace platform::sdl {

// Members are built in declaration order, so options_ is filled before pacer_ reads its cap.
// platform_ keeps pointing at the services after their ownership moves to the engine in Attach.
SdlBackend::SdlBackend(SdlBackendOptions options)
    : options_(std::move(options)), ownedPlatform_(std::make_unique<SdlPlatform>()), platform_(ownedPlatform_.get()),
      pacer_(options_.fpsCap) {}

SdlBackend::~SdlBackend() = default;

bool SdlBackend::DisplayAvailable() {
    if (SDL_InitSubSystem(SDL_INIT_VIDEO) != 0) return false;
    const char* driver = SDL_GetCurrentVideoDriver();
    // The offscreen and dummy drivers start without a screen, so a successful init alone proves
    // nothing.
    const bool real = driver != nullptr && std::string_view(driver) != "offscreen" &&
                      std::string_view(driver) != "dummy" && SDL_GetNumVideoDisplays() > 0;
    SDL_QuitSubSystem(SDL_INIT_VIDEO);
    return real;
}

GlContextOptions SdlBackend::ContextOptions(const SdlBackendOptions& options) {
    GlContextOptions context;
    context.size = options.windowSize;
    context.vsync = options.vsync;
    context.offscreen = options.offscreen;
    context.depthBits = 24;
    return context;
}

bool SdlBackend::Attach(engine::Engine& engine) {
    if (!context_) {
        context_ = GlContext::Create(ContextOptions(options_));
        if (!context_) return false;
        renderer_ = FrameRenderer::Create(context_->gl());
        if (!renderer_) return false;
    }
    if (ownedPlatform_) engine.AddSystemAs<engine::Platform>(std::move(ownedPlatform_));
    engine::Input* input = engine.GetSystem<engine::Input>();
    if (input == nullptr) input = &engine.AddSystem<engine::Input>();
    input->SetScreenSize(context_->drawableSize());
    // SDL starts text input with the video; here it waits for a field to be edited.
    SDL_StopTextInput();
    textInput_.reset();
    return true;
}

// textInput_ remembers the last target handled. A field that only moves gets a new rectangle,
// while SDL text input starts just on the step from no target to one.
void SdlBackend::SyncTextInput(const engine::Input& input) {
    const std::optional<engine::TextInputTarget>& target = input.textInputTarget();
    if (target == textInput_) return;
    if (target) {
        SDL_Rect area{static_cast<int>(target->position.x), static_cast<int>(target->position.y),
                      static_cast<int>(target->size.x), static_cast<int>(target->size.y)};
        SDL_SetTextInputRect(&area);
        if (!textInput_) SDL_StartTextInput();
    } else {
        SDL_StopTextInput();
    }
    textInput_ = target;
}

bool SdlBackend::PumpEvents(engine::Engine& engine) {
    engine::Input* input = engine.GetSystem<engine::Input>();
    if (input != nullptr) SyncTextInput(*input);
    bool open = true;
    SDL_Event event;
    while (SDL_PollEvent(&event) != 0) {
        // A quit is only noted; the loop still drains the queue, so input that arrived with it is
        // delivered.
        if (event.type == SDL_QUIT) open = false;
        if (event.type == SDL_WINDOWEVENT && event.window.event == SDL_WINDOWEVENT_SIZE_CHANGED && input != nullptr) {
            input->SetScreenSize(context_->drawableSize());
        }
        // Without an Input system, events are still taken off the queue and dropped.
        if (input == nullptr) continue;
        if (auto pointer = pointers_.Translate(event, input->screenSize())) input->Push(*pointer);
        if (auto key = KeyTranslator::Translate(event)) input->Push(*key);
    }
    return open;
}

bool SdlBackend::Render(engine::Engine& engine, FrameRenderer::Target target) {
    if (!renderer_) return false;
    context_->MakeCurrent();
    return renderer_->Render(engine, context_->drawableSize(), target);
}

void SdlBackend::Present(engine::Engine& engine) {
    // A failed render skips the swap, the frame count and the wait.
    if (!Render(engine, FrameRenderer::Target::Window)) return;
    context_->Swap();
    ++presented_;
    pacer_.WaitForCap();
}

bool SdlBackend::WriteScreenshot(engine::Engine& engine, const std::filesystem::path& file) {
    if (!Render(engine, FrameRenderer::Target::Picture)) {
        engine::Log::Error("screenshot " + file.string() + ": the window cannot render");
        return false;
    }
    return WritePng(renderer_->Read(), file);
}

}  // namespace platform::sdl
