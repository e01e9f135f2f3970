#pragma once
#include <filesystem>
#include <memory>
#include <optional>

#include "engine/app/Backend.h"
#include "platform/sdl/FramePacer.h"
#include "platform/sdl/FrameRenderer.h"
#include "platform/sdl/GlContext.h"
#include "platform/sdl/PointerTranslator.h"
#include "platform/sdl/SdlPlatform.h"

namespace platform::sdl {

struct SdlBackendOptions {
    glm::ivec2 windowSize{540, 960};
    int fpsCap = 60;  // 0: no cap beyond vsync
    bool vsync = true;
    // A hidden window on SDL's offscreen driver: the whole desktop path without a display (benchmarks).
    bool offscreen = false;
};

// The desktop front end: a resizable SDL window with a GL ES 3 context, its events as pointer and
// keyboard input, SDL clipboard, browser and audio, and frames drawn straight into the window (vsync
// and fps cap); screenshots are drawn into a framebuffer object and read from there. SDL text input
// (input method, on-screen keyboard) runs only while the UI edits a field.
class SdlBackend : public engine::Backend {
public:
    explicit SdlBackend(SdlBackendOptions options = {});
    ~SdlBackend() override;

    // False, with a log line, when there is no display or no GL ES 3 context.
    [[nodiscard]] bool Attach(engine::Engine& engine) override;
    [[nodiscard]] bool PumpEvents(engine::Engine& engine) override;
    double NextFrameSeconds() override { return pacer_.NextFrameSeconds(); }
    void Present(engine::Engine& engine) override;
    engine::Platform& platform() override { return *platform_; }
    [[nodiscard]] bool WriteScreenshot(engine::Engine& engine, const std::filesystem::path& file) override;

    // Whether SDL finds a display to open a window on (false on a machine without X or Wayland).
    static bool DisplayAvailable();
    // The window and context this backend asks for: frames are drawn straight into the window, so
    // its framebuffer has depth.
    static GlContextOptions ContextOptions(const SdlBackendOptions& options);
    // Presented frames so far.
    long long presentedFrames() const { return presented_; }

private:
    bool Render(engine::Engine& engine, FrameRenderer::Target target);
    // Starts or stops SDL text input as the UI's text input target comes and goes.
    void SyncTextInput(const engine::Input& input);

    SdlBackendOptions options_;
    std::unique_ptr<GlContext> context_;
    std::unique_ptr<FrameRenderer> renderer_;
    // Owned by the engine once attached; made here so services are usable before that.
    std::unique_ptr<SdlPlatform> ownedPlatform_;
    SdlPlatform* platform_ = nullptr;
    PointerTranslator pointers_;
    std::optional<engine::TextInputTarget> textInput_;
    FramePacer pacer_;
    long long presented_ = 0;
};

}  // namespace platform::sdl
