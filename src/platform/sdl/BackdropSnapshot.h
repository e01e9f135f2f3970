#pragma once
#include <cstdint>
#include <optional>
#include <string>

#include <glm/vec2.hpp>

#include "engine/scene3d/Scene3dDrawList.h"
#include "engine/ui/UiDrawList.h"
#include "platform/sdl/GlApi.h"

namespace platform::sdl {

// The picture under a freezing backdrop (the 3D view and the UI items before the backdrop), kept in a
// framebuffer of its own: while what the UI shows there and the cameras stay the same, a frame copies
// it back instead of drawing it again. On a software rasteriser the world behind a modal panel costs as
// much as the panel, and what moves there hardly shows through the dim: it pauses until the backdrop
// goes.
class BackdropSnapshot {
public:
    explicit BackdropSnapshot(const GlApi& gl) : gl_(gl) {}
    ~BackdropSnapshot();
    BackdropSnapshot(const BackdropSnapshot&) = delete;
    BackdropSnapshot& operator=(const BackdropSnapshot&) = delete;

    // What the frozen part of a frame depends on: what the UI shows behind the backdrop (its
    // behindFreezeKey), the cameras and the number of things they see, the frame's size.
    static uint64_t KeyOf(const engine::UiDrawList& list, const engine::Scene3dDrawList& scene, glm::ivec2 size);

    // True when the kept picture is the one for key.
    [[nodiscard]] bool Holds(uint64_t key) const { return kept_ && keptKey_ == key; }
    // Called once the frozen part of a frame with this key is drawn into framebuffer: keeps it when
    // the previous frame had the same key (a part still changing is not worth the copy).
    void Offer(uint64_t key, GLuint framebuffer, glm::ivec2 size);
    // Copies the kept picture into framebuffer; false, with a log line, when the driver refuses (the
    // frame must then draw it, and no picture is kept again).
    [[nodiscard]] bool Restore(GLuint framebuffer, glm::ivec2 size);
    // Forgets the kept picture (a frame without a freezing backdrop).
    void Drop() {
        kept_ = false;
        lastKey_.reset();
    }

private:
    [[nodiscard]] bool Resize(glm::ivec2 size);
    void Release();
    void Fail(const std::string& what);
    // Copies the colour of one framebuffer into another, then binds bound; the driver's error, if any.
    GLenum Copy(GLuint from, GLuint to, glm::ivec2 size, GLuint bound);

    const GlApi& gl_;
    GLuint framebuffer_ = 0;
    GLuint colour_ = 0;
    glm::ivec2 size_{0, 0};
    std::optional<uint64_t> lastKey_;
    uint64_t keptKey_ = 0;
    bool kept_ = false;
    bool failed_ = false;  // the driver refused the framebuffer or the copy: frames draw everything
};

}  // namespace platform::sdl
