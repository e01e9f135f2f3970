/*
 * Keeps a copy of a finished frame's colour in an offscreen framebuffer and blits it back while
 * the frame's key stays the same. A frame computes KeyOf and asks Holds; on a match it calls
 * Restore, otherwise it draws and then calls Offer. The copy is made only when two offers in a row
 * carry the same key. A driver error at any step goes through Fail, which frees the GL objects and
 * ends keeping for good.
 */
#include "platform/sdl/BackdropSnapshot.h"

#include <fmt/format.h>
#include <string>

#include "engine/core/Fnv1a.h"
#include "engine/core/Log.h"

namespace platform::sdl {

// Deletes GL objects, so the GL context and the GlApi must outlive this object.
BackdropSnapshot::~BackdropSnapshot() { Release(); }

void BackdropSnapshot::Release() {
    if (framebuffer_ != 0) gl_.DeleteFramebuffers(1, &framebuffer_);
    if (colour_ != 0) gl_.DeleteRenderbuffers(1, &colour_);
    framebuffer_ = colour_ = 0;
    size_ = {0, 0};
    kept_ = false;
}

// Built from values alone, so equal inputs give equal keys across frames. Items count only by
// number: one that moves leaves the key as it was.
uint64_t BackdropSnapshot::KeyOf(const engine::UiDrawList& list, const engine::Scene3dDrawList& scene, glm::ivec2 size) {
    engine::Fnv1a key;
    key.Add(list.behindFreezeKey);
    key.Add(size.x);
    key.Add(size.y);
    // The world's moving parts freeze under the backdrop; a camera that moves or a world that gains
    // or loses things (a new level, an effect) does not.
    key.Add(scene.items.size());
    key.Add(scene.cameras.size());
    for (const engine::DrawCamera& camera : scene.cameras) {
        key.Add(camera.view);
        key.Add(camera.projection);
        key.Add(camera.clearFlags);
        key.Add(camera.backgroundColor);
    }
    return key.value();
}

bool BackdropSnapshot::Resize(glm::ivec2 size) {
    if (framebuffer_ != 0 && size == size_) return true;
    // Storage has a fixed size, so a new size starts over; this also forgets the kept picture,
    // whose pixels go with it.
    Release();
    gl_.GenFramebuffers(1, &framebuffer_);
    gl_.GenRenderbuffers(1, &colour_);
    gl_.BindRenderbuffer(GL_RENDERBUFFER, colour_);
    gl_.RenderbufferStorage(GL_RENDERBUFFER, GL_RGBA8, size.x, size.y);
    gl_.BindFramebuffer(GL_FRAMEBUFFER, framebuffer_);
    gl_.FramebufferRenderbuffer(GL_FRAMEBUFFER, GL_COLOR_ATTACHMENT0, GL_RENDERBUFFER, colour_);
    const GLenum status = gl_.CheckFramebufferStatus(GL_FRAMEBUFFER);
    if (status != GL_FRAMEBUFFER_COMPLETE) {
        Fail(fmt::format("the backdrop's {}x{} copy cannot be kept (0x{:x})", size.x, size.y, status));
        return false;
    }
    size_ = size;
    return true;
}

void BackdropSnapshot::Offer(uint64_t key, GLuint framebuffer, glm::ivec2 size) {
    // For offers A, A, A: the first only records the key, the second copies, the third finds the
    // picture held. lastKey_ is updated before the early returns so the next frame compares with
    // this one.
    const bool steady = lastKey_ == key;
    lastKey_ = key;
    if (!steady || failed_ || Holds(key) || size.x <= 0 || size.y <= 0) return;
    if (!Resize(size)) return;
    if (const GLenum error = Copy(framebuffer, framebuffer_, size, framebuffer); error != GL_NO_ERROR) {
        Fail(fmt::format("the frame cannot be copied for the backdrop (0x{:x})", error));
        return;
    }
    // Set only after the copy succeeded, so Holds cannot report a picture that was never written.
    keptKey_ = key;
    kept_ = true;
}

// Call only after Holds returned true for this frame's key: before anything is kept, framebuffer_
// is 0, which GL takes as the default framebuffer. The key includes the size, so a match also
// means the sizes agree.
bool BackdropSnapshot::Restore(GLuint framebuffer, glm::ivec2 size) {
    const GLenum error = Copy(framebuffer_, framebuffer, size, framebuffer);
    if (error == GL_NO_ERROR) return true;
    Fail(fmt::format("the kept frame cannot be copied back (0x{:x})", error));
    return false;
}

GLenum BackdropSnapshot::Copy(GLuint from, GLuint to, glm::ivec2 size, GLuint bound) {
    // Errors left by earlier calls are not this copy's.
    while (gl_.GetError() != GL_NO_ERROR) {
    }
    gl_.BindFramebuffer(GL_READ_FRAMEBUFFER, from);
    gl_.BindFramebuffer(GL_DRAW_FRAMEBUFFER, to);
    gl_.BlitFramebuffer(0, 0, size.x, size.y, 0, 0, size.x, size.y, GL_COLOR_BUFFER_BIT, GL_NEAREST);
    const GLenum error = gl_.GetError();
    // GL_FRAMEBUFFER sets both the read and draw targets, undoing the split binding above.
    gl_.BindFramebuffer(GL_FRAMEBUFFER, bound);
    return error;
}

void BackdropSnapshot::Fail(const std::string& what) {
    engine::Log::Error("video: " + what + "; what lies behind modal panels is drawn every frame");
    Release();
    lastKey_.reset();
    failed_ = true;
}

}  // namespace platform::sdl
