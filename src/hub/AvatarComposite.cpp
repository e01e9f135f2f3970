/*
 * Flattens the layers in two passes: the first takes the output size from the largest width and
 * height, the second samples each layer at that size and blends it over what the earlier ones
 * left. The output starts fully transparent, and the order of the span is the drawing order.
 */
#include "hub/AvatarComposite.h"

#include <algorithm>
#include <cstdint>

namespace {

// Straight-alpha "over", the blend the renderer applies when it draws one layer over another.
void Over(const uint8_t* src, uint8_t* dst) {
    const uint32_t a = src[3];
    if (a == 0) return;
    const uint32_t below = dst[3];
    // An opaque source hides what is below and a transparent destination adds nothing, so a plain
    // copy gives the exact result.
    if (a == 255 || below == 0) {
        std::copy(src, src + 4, dst);
        return;
    }
    // The weights stay whole numbers scaled by 255 * 255, so each channel is rounded only once.
    // With a = 128 over below = 255, belowWeight is 32385 and outA is 65025, which gives an alpha
    // of 255; a source of 200 over 100 gives 150.
    const uint32_t belowWeight = below * (255 - a);  // of 255 * 255
    const uint32_t outA = a * 255 + belowWeight;  // of 255 * 255
    for (int c = 0; c < 3; ++c) {
        const uint32_t sum = src[c] * a * 255 + dst[c] * belowWeight;
        // Adding half the divisor rounds to nearest; outA cannot be zero because a is above zero
        // here.
        dst[c] = static_cast<uint8_t>((sum + outA / 2) / outA);
    }
    dst[3] = static_cast<uint8_t>((outA + 127) / 255);
}

}  // namespace

engine::PictureRef ComposeAvatarLayers(std::span<const engine::PictureRef> layers, std::string name) {
    int width = 0;
    int height = 0;
    for (const engine::PictureRef& layer : layers) {
        if (!layer || layer->expectedBytes() == 0) continue;
        width = std::max(width, layer->width);
        height = std::max(height, layer->height);
    }
    if (width <= 0 || height <= 0) return nullptr;
    auto out = std::make_shared<engine::Picture>();
    out->path = std::move(name);
    out->width = width;
    out->height = height;
    out->rgba.assign(static_cast<size_t>(width) * height * 4, 0);
    for (const engine::PictureRef& layer : layers) {
        if (!layer || layer->expectedBytes() == 0) continue;
        const engine::Picture::Pixels& pixels = layer->pixels();
        // The indexing below relies on the data matching the declared size. A layer left out here
        // has still counted toward the output size.
        if (pixels.size() != layer->expectedBytes()) continue;
        const bool same = layer->width == width && layer->height == height;
        for (int y = 0; y < height; ++y) {
            // Picks the nearest source row by integer division: a layer of 2 rows in an output of
            // 4 is read as rows 0, 0, 1, 1.
            const int sy = same ? y : y * layer->height / height;
            uint8_t* row = out->rgba.data() + static_cast<size_t>(y) * width * 4;
            const uint8_t* srcRow = pixels.data() + static_cast<size_t>(sy) * layer->width * 4;
            for (int x = 0; x < width; ++x) {
                const int sx = same ? x : x * layer->width / width;
                Over(srcRow + static_cast<size_t>(sx) * 4, row + static_cast<size_t>(x) * 4);
            }
        }
    }
    return out;
}
