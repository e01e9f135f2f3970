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
    [[nodiscard]] bool Attach(engine::Engine& engine) override;
    [[nodiscard]] bool WriteScreenshot(engine::Engine& engine, const std::filesystem::path& file) override;

    // The frame as a picture; empty (0 x 0) when nothing could be drawn.
    engine::Picture Capture(engine::Engine& engine);
    // The renderer once attached, or none.
    const FrameRenderer* renderer() const { return renderer_.get(); }

private:
    std::unique_ptr<GlContext> context_;
    std::unique_ptr<FrameRenderer> renderer_;
};

}  // namespace platform::sdl
