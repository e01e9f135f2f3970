#pragma once
#include <cstdint>
#include <functional>
#include <memory>
#include <optional>
#include <string>
#include <vector>

namespace engine {

// A decoded picture: RGBA8 pixels, rows top to bottom. Its size is known headless too.
// A picture that can decode its pixels (one read from a content file) decodes them when first read,
// and may let go of them once a renderer holds them as a texture; reading them afterwards decodes
// them again. So a headless run never decodes, and a window keeps each picture once, as a texture.
struct Picture {
    using Pixels = std::vector<uint8_t>;
    using Reload = std::function<std::optional<Pixels>()>;

    std::string path;  // resource path it was loaded from, or a name for made pictures
    int width = 0;
    int height = 0;
    // Set by whoever makes the picture; read them through pixels(), since a shared picture with a
    // reload may have released them (the one change a shared picture allows).
    mutable Pixels rgba;
    // Decodes the same pixels again; none for pictures made in code, which always keep theirs.
    Reload reload;

    // A picture of a known size whose pixels are decoded when first read.
    static Picture Undecoded(std::string path, int width, int height, Reload reload);

    // The pixels, decoded when they are not in memory; empty when that fails (logged once).
    [[nodiscard]] const Pixels& pixels() const;
    // Frees the pixels when they can be decoded again; true when they went.
    bool ReleasePixels() const;
    [[nodiscard]] bool pixelsReleased() const { return released_; }

    // Per row, the widest run of fully opaque texels, [first, last): what the picture hides of what
    // is drawn beneath it. Worked out from the pixels in memory and kept when they are released;
    // none while the pixels were never in memory.
    struct OpaqueRun {
        int first = 0;
        int last = 0;
    };
    [[nodiscard]] const std::vector<OpaqueRun>* opaqueRuns() const;
    [[nodiscard]] size_t expectedBytes() const {
        return width > 0 && height > 0 ? static_cast<size_t>(width) * static_cast<size_t>(height) * 4 : 0;
    }

private:
    mutable bool released_ = false;
    mutable std::optional<std::vector<OpaqueRun>> opaqueRuns_;
};

using PictureRef = std::shared_ptr<const Picture>;

}  // namespace engine
