#include "platform/sdl/TextureCache.h"

namespace platform::sdl {

TextureCache::TextureCache(const GlApi& gl) : gl_(gl) {
    engine::Picture white;
    white.width = white.height = 1;
    white.rgba = {255, 255, 255, 255};
    white_ = Upload(white, Wrap::Repeat);
}

TextureCache::~TextureCache() {
    for (auto& entries : entries_) {
        for (auto& [_, entry] : entries) gl_.DeleteTextures(1, &entry.texture);
    }
    gl_.DeleteTextures(1, &white_);
}

GLuint TextureCache::Upload(const engine::Picture& picture, Wrap wrap) {
    GLuint texture = 0;
    gl_.GenTextures(1, &texture);
    gl_.BindTexture(GL_TEXTURE_2D, texture);
    gl_.PixelStorei(GL_UNPACK_ALIGNMENT, 1);
    gl_.TexImage2D(GL_TEXTURE_2D, 0, GL_RGBA8, picture.width, picture.height, 0, GL_RGBA, GL_UNSIGNED_BYTE,
                   picture.pixels().data());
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
    if (!picture) return white_;
    std::unordered_map<const engine::Picture*, Entry>& entries = EntriesOf(wrap);
    auto it = entries.find(picture.get());
    if (it != entries.end() && it->second.picture.lock() == picture) return it->second.texture;
    if (it != entries.end()) {
        // The same address now holds another picture.
        gl_.DeleteTextures(1, &it->second.texture);
        entries.erase(it);
    }
    const size_t expected = picture->expectedBytes();
    if (expected == 0 || picture->pixels().size() != expected) return white_;
    const GLuint texture = Upload(*picture, wrap);
    entries[picture.get()] = Entry{picture, texture};
    // The texture is the copy that counts now; a picture read from a file decodes its pixels again
    // should it be uploaded anew.
    picture->ReleasePixels();
    return texture;
}

void TextureCache::Sweep() {
    for (auto& entries : entries_) {
        for (auto it = entries.begin(); it != entries.end();) {
            if (it->second.picture.expired()) {
                gl_.DeleteTextures(1, &it->second.texture);
                it = entries.erase(it);
            } else {
                ++it;
            }
        }
    }
}

}  // namespace platform::sdl
