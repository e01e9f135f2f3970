#include "engine/core/Picture.h"

#include "engine/core/Log.h"

namespace engine {

Picture Picture::Undecoded(std::string path, int width, int height, Reload reload) {
    Picture picture;
    picture.path = std::move(path);
    picture.width = width;
    picture.height = height;
    picture.reload = std::move(reload);
    picture.released_ = picture.reload != nullptr;
    return picture;
}

const Picture::Pixels& Picture::pixels() const {
    if (!released_) return rgba;
    released_ = false;
    std::optional<Pixels> again = reload ? reload() : std::nullopt;
    if (again && again->size() == expectedBytes()) {
        rgba = std::move(*again);
    } else {
        // The file is broken, changed or gone: the picture keeps its size with no pixels, drawn as
        // missing.
        Log::Error("Picture: the pixels of " + path + " cannot be decoded");
        rgba.clear();
    }
    return rgba;
}

bool Picture::ReleasePixels() const {
    if (!reload || released_ || rgba.empty()) return false;
    Pixels().swap(rgba);
    released_ = true;
    return true;
}

}  // namespace engine
