#include "engine/core/Picture.h"

#include "engine/core/Log.h"

namespace engine {

const Picture::Pixels& Picture::pixels() const {
    if (!released_) return rgba;
    released_ = false;
    std::optional<Pixels> again = reload ? reload() : std::nullopt;
    if (again && again->size() == expectedBytes()) {
        rgba = std::move(*again);
    } else {
        // The file changed or went: the picture stays its size with no pixels, drawn as missing.
        Log::Error("Picture: the pixels of " + path + " cannot be decoded again");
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
