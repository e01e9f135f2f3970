/*
 * Decodes a picture's pixels on demand and frees them when a reload can bring them back. The
 * released_ flag links the two: ReleasePixels() sets it and pixels() clears it by decoding.
 * opaqueRuns() caches its result, so it outlives the pixels.
 */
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
    // Cleared before the decode, so a failure is logged once and later calls return the empty
    // buffer without trying again.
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

const std::vector<Picture::OpaqueRun>* Picture::opaqueRuns() const {
    if (opaqueRuns_) return &*opaqueRuns_;
    if (released_ || rgba.size() != expectedBytes() || rgba.empty()) return nullptr;
    std::vector<OpaqueRun> runs(static_cast<size_t>(height));
    for (int y = 0; y < height; ++y) {
        const uint8_t* row = rgba.data() + static_cast<size_t>(y) * static_cast<size_t>(width) * 4;
        OpaqueRun& widest = runs[static_cast<size_t>(y)];
        for (int x = 0; x < width;) {
            if (row[static_cast<size_t>(x) * 4 + 3] != 255) {
                ++x;
                continue;
            }
            const int first = x;
            while (x < width && row[static_cast<size_t>(x) * 4 + 3] == 255) ++x;
            // Strictly wider, so the leftmost of equal runs stays. With alphas 255 255 0 255 255
            // 255 the row first gets [0, 2), then [3, 6).
            if (x - first > widest.last - widest.first) widest = OpaqueRun{first, x};
        }
    }
    opaqueRuns_ = std::move(runs);
    return &*opaqueRuns_;
}

bool Picture::ReleasePixels() const {
    if (!reload || released_ || rgba.empty()) return false;
    (void)opaqueRuns();
    // Swapping with an empty temporary gives the memory back; clear() would keep the capacity.
    Pixels().swap(rgba);
    released_ = true;
    return true;
}

}  // namespace engine
