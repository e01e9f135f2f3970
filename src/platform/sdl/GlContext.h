#pragma once
#include <glm/vec2.hpp>
#include <memory>
#include <string>

#include "platform/sdl/GlApi.h"

struct SDL_Window;

namespace platform::sdl {

struct GlContextOptions {
    std::string title = "hipporun";
    glm::ivec2 size{540, 960};
    // Offscreen: SDL's offscreen video driver (EGL without any display server), hidden surface.
    bool offscreen = false;
    bool vsync = true;
    // Depth bits of the window's own framebuffer: frames drawn straight into it need them, a context
    // that only draws into framebuffer objects does not.
    int depthBits = 0;
};

// An SDL window (or offscreen surface) with a current GL ES 3.0 context and its loaded entry points.
class GlContext {
public:
    // None, with a log line, when video, the window or the context cannot be had.
    static std::unique_ptr<GlContext> Create(const GlContextOptions& options);
    ~GlContext();
    GlContext(const GlContext&) = delete;
    GlContext& operator=(const GlContext&) = delete;

    const GlApi& gl() const { return gl_; }
    SDL_Window* window() const { return window_; }
    bool offscreen() const { return offscreen_; }
    // Size of the drawable in pixels.
    glm::ivec2 drawableSize() const;
    void MakeCurrent();
    void Swap();

private:
    GlContext() = default;

    SDL_Window* window_ = nullptr;
    void* context_ = nullptr;
    bool offscreen_ = false;
    GlApi gl_;
};

}  // namespace platform::sdl
