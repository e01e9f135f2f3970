#pragma once
#include <memory>
#include <unordered_map>

#include "engine/core/Picture.h"
#include "platform/sdl/GlApi.h"

namespace platform::sdl {

// GL textures for pictures, made on first use and freed once the picture is gone. A missing
// picture samples as white, so an untextured material or image shows its colour.
class TextureCache {
public:
    explicit TextureCache(const GlApi& gl);
    ~TextureCache();
    TextureCache(const TextureCache&) = delete;
    TextureCache& operator=(const TextureCache&) = delete;

    enum class Wrap { Repeat, Clamp };
    GLuint Get(const engine::PictureRef& picture, Wrap wrap);
    GLuint white() const { return white_; }
    // Frees the textures of pictures no one holds any more.
    void Sweep();
    size_t size() const { return entries_[0].size() + entries_[1].size(); }

private:
    struct Entry {
        std::weak_ptr<const engine::Picture> picture;
        GLuint texture = 0;
    };
    GLuint Upload(const engine::Picture& picture, Wrap wrap);

    std::unordered_map<const engine::Picture*, Entry>& EntriesOf(Wrap wrap) { return entries_[static_cast<int>(wrap)]; }

    const GlApi& gl_;
    GLuint white_ = 0;
    // One texture per wrapping: a picture both on a mesh and in the UI is uploaded once for each.
    std::unordered_map<const engine::Picture*, Entry> entries_[2];
};

}  // namespace platform::sdl
