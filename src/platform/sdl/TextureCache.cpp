#include "platform/sdl/TextureCache.h"

namespace platform::sdl {

TextureCache::TextureCache(const GlApi& gl) : gl_(gl) {
    engine::Picture white;
    white.width = white.height = 1;
    white.rgba = {255, 255, 255, 255};
    white_ = Upload(white, Wrap::Repeat);
}

TextureCache::~TextureCache() {
    for (auto& [_, entry] : entries_) gl_.DeleteTextures(1, &entry.texture);
    gl_.DeleteTextures(1, &white_);
}

GLuint TextureCache::Upload(const engine::Picture& picture, Wrap wrap) {
    GLuint texture = 0;
    gl_.GenTextures(1, &texture);
    gl_.BindTexture(GL_TEXTURE_2D, texture);
    gl_.PixelStorei(GL_UNPACK_ALIGNMENT, 1);
    gl_.TexImage2D(GL_TEXTURE_2D, 0, GL_RGBA8, picture.width, picture.height, 0, GL_RGBA, GL_UNSIGNED_BYTE,
                   picture.rgba.data());
    if (wrap == Wrap::Repeat) {
        // World textures shrink with distance: one mipmap level per sample keeps them smooth and cheap.
        gl_.GenerateMipmap(GL_TEXTURE_2D);
        gl_.TexParameteri(GL_TEXTURE_2D, GL_TEXTURE_MIN_FILTER, GL_LINEAR_MIPMAP_NEAREST);
    } else {
        // UI pictures are drawn near their size: no mipmaps to make, keep or look up.
        gl_.TexParameteri(GL_TEXTURE_2D, GL_TEXTURE_MIN_FILTER, GL_LINEAR);
    }
    gl_.TexParameteri(GL_TEXTURE_2D, GL_TEXTURE_MAG_FILTER, GL_LINEAR);
    const GLint mode = wrap == Wrap::Repeat ? GL_REPEAT : GL_CLAMP_TO_EDGE;
    gl_.TexParameteri(GL_TEXTURE_2D, GL_TEXTURE_WRAP_S, mode);
    gl_.TexParameteri(GL_TEXTURE_2D, GL_TEXTURE_WRAP_T, mode);
    return texture;
}

GLuint TextureCache::Get(const engine::PictureRef& picture, Wrap wrap) {
    if (!picture || picture->width <= 0 || picture->height <= 0 ||
        picture->rgba.size() != static_cast<size_t>(picture->width) * picture->height * 4) {
        return white_;
    }
    auto it = entries_.find(picture.get());
    if (it != entries_.end() && it->second.picture.lock() == picture && it->second.wrap == wrap)
        return it->second.texture;
    if (it != entries_.end()) {
        // The same address now holds another picture, or it is wanted with other wrapping.
        gl_.DeleteTextures(1, &it->second.texture);
        entries_.erase(it);
    }
    Entry entry{picture, Upload(*picture, wrap), wrap};
    entries_[picture.get()] = entry;
    return entry.texture;
}

void TextureCache::Sweep() {
    for (auto it = entries_.begin(); it != entries_.end();) {
        if (it->second.picture.expired()) {
            gl_.DeleteTextures(1, &it->second.texture);
            it = entries_.erase(it);
        } else {
            ++it;
        }
    }
}

}  // namespace platform::sdl
