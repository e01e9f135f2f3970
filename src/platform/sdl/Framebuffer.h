#pragma once
#include <glm/vec2.hpp>

#include "engine/core/Picture.h"
#include "platform/sdl/GlApi.h"

namespace platform::sdl {

// The framebuffer object screenshots are drawn into: colour RGBA8 and depth. Reading it back gives
// the same pixels on every video path (window, Xvfb, offscreen), which the default framebuffer does not.
class Framebuffer {
public:
    explicit Framebuffer(const GlApi& gl) : gl_(gl) {}
    ~Framebuffer();
    Framebuffer(const Framebuffer&) = delete;
    Framebuffer& operator=(const Framebuffer&) = delete;

    // (Re)allocates storage when the size changed; false when the driver refuses the size.
    bool Resize(glm::ivec2 size);
    void Bind() const;
    GLuint id() const { return framebuffer_; }
    glm::ivec2 size() const { return size_; }
    // The colour pixels, rows top to bottom.
    engine::Picture Read() const;

private:
    void Release();

    const GlApi& gl_;
    GLuint framebuffer_ = 0;
    GLuint colour_ = 0;
    GLuint depth_ = 0;
    glm::ivec2 size_{0, 0};
};

}  // namespace platform::sdl
