/*
 * Keeps one framebuffer object with a colour and a depth-stencil renderbuffer, and copies its
 * pixels back to memory. Resize makes all three GL names together or leaves them all 0, so a
 * nonzero framebuffer_ with a matching size_ means the storage can be drawn into. Bind and Read
 * count on a Resize that succeeded, since binding name 0 selects the default framebuffer. The
 * context must still be current when the destructor deletes the names.
 */
#include "platform/sdl/Framebuffer.h"

#include <cstring>
#include <fmt/format.h>

#include "engine/core/Log.h"

namespace platform::sdl {

Framebuffer::~Framebuffer() { Release(); }

// Names still 0 are skipped, and clearing them along with the size keeps a second call from
// deleting twice and makes the next Resize allocate again.
void Framebuffer::Release() {
    if (framebuffer_ != 0) gl_.DeleteFramebuffers(1, &framebuffer_);
    if (colour_ != 0) gl_.DeleteRenderbuffers(1, &colour_);
    if (depth_ != 0) gl_.DeleteRenderbuffers(1, &depth_);
    framebuffer_ = colour_ = depth_ = 0;
    size_ = {0, 0};
}

bool Framebuffer::Resize(glm::ivec2 size) {
    if (size == size_ && framebuffer_ != 0) return true;
    Release();
    if (size.x <= 0 || size.y <= 0) return false;
    gl_.GenFramebuffers(1, &framebuffer_);
    gl_.GenRenderbuffers(1, &colour_);
    gl_.GenRenderbuffers(1, &depth_);
    gl_.BindRenderbuffer(GL_RENDERBUFFER, colour_);
    gl_.RenderbufferStorage(GL_RENDERBUFFER, GL_RGBA8, size.x, size.y);
    gl_.BindRenderbuffer(GL_RENDERBUFFER, depth_);
    gl_.RenderbufferStorage(GL_RENDERBUFFER, GL_DEPTH24_STENCIL8, size.x, size.y);
    gl_.BindFramebuffer(GL_FRAMEBUFFER, framebuffer_);
    gl_.FramebufferRenderbuffer(GL_FRAMEBUFFER, GL_COLOR_ATTACHMENT0, GL_RENDERBUFFER, colour_);
    gl_.FramebufferRenderbuffer(GL_FRAMEBUFFER, GL_DEPTH_STENCIL_ATTACHMENT, GL_RENDERBUFFER, depth_);
    GLenum status = gl_.CheckFramebufferStatus(GL_FRAMEBUFFER);
    if (status != GL_FRAMEBUFFER_COMPLETE) {
        engine::Log::Error(fmt::format("video: framebuffer {}x{} incomplete (0x{:x})", size.x, size.y, status));
        Release();
        return false;
    }
    size_ = size;
    return true;
}

void Framebuffer::Bind() const {
    gl_.BindFramebuffer(GL_FRAMEBUFFER, framebuffer_);
    gl_.Viewport(0, 0, size_.x, size_.y);
}

engine::Picture Framebuffer::Read() const {
    engine::Picture picture;
    picture.width = size_.x;
    picture.height = size_.y;
    std::vector<uint8_t> bottomUp(static_cast<size_t>(size_.x) * size_.y * 4);
    gl_.BindFramebuffer(GL_READ_FRAMEBUFFER, framebuffer_);
    // bottomUp has no gaps between rows, while a pack alignment of 8 would pad rows of odd width
    // by 4 bytes.
    gl_.PixelStorei(GL_PACK_ALIGNMENT, 1);
    gl_.ReadPixels(0, 0, size_.x, size_.y, GL_RGBA, GL_UNSIGNED_BYTE, bottomUp.data());
    // GL rows start at the bottom; pictures start at the top.
    picture.rgba.resize(bottomUp.size());
    // With 3 rows, y = 0 takes source row 2, y = 1 takes row 1 and y = 2 takes row 0.
    const size_t row = static_cast<size_t>(size_.x) * 4;
    for (int y = 0; y < size_.y; ++y) {
        std::memcpy(picture.rgba.data() + row * y, bottomUp.data() + row * (size_.y - 1 - y), row);
    }
    return picture;
}

}  // namespace platform::sdl
