#pragma once
#include <filesystem>
#include <memory>

#include "engine/app/OffscreenRenderer.h"
#include "platform/sdl/FrameRenderer.h"
#include "platform/sdl/GlContext.h"

namespace platform::sdl {

// Screenshots for headless runs: a GL ES context on SDL's offscreen video driver (Mesa through EGL,
// no display server needed) renders the engine's current state at its screen size when asked.
// Nothing is drawn per frame, so scripted runs keep their speed.
class SdlOffscreenRenderer : public engine::OffscreenRenderer {
public:
    // fontFile empty: the content folder's font (found through the engine's resources), else the system's.
    explicit SdlOffscreenRenderer(std::filesystem::path fontFile = {}) : fontFile_(std::move(fontFile)) {}

    bool Attach(engine::Engine& engine) override;
    bool WriteScreenshot(engine::Engine& engine, const std::filesystem::path& file) override;

    // The frame as a picture; empty (0 x 0) when nothing could be drawn.
    engine::Picture Capture(engine::Engine& engine);

private:
    std::filesystem::path fontFile_;
    std::unique_ptr<GlContext> context_;
    std::unique_ptr<FrameRenderer> renderer_;
};

// The font for an engine: its content folder's, else the system's.
std::filesystem::path FontFor(const engine::Engine& engine);

}  // namespace platform::sdl
