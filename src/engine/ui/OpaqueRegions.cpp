#include "engine/ui/OpaqueRegions.h"

#include <algorithm>
#include <cmath>

namespace engine {

bool OpaqueRegions::IsOpaque(const PictureRef& picture, const UiRect& uv) {
    if (!picture || picture->width <= 0 || picture->height <= 0 ||
        picture->rgba.size() < static_cast<size_t>(picture->width) * picture->height * 4)
        return false;
    const float u0 = std::min(uv.x, uv.x + uv.width), u1 = std::max(uv.x, uv.x + uv.width);
    const float v0 = std::min(uv.y, uv.y + uv.height), v1 = std::max(uv.y, uv.y + uv.height);
    // Texels the quad's filtering can reach: one more on each side of those it covers.
    auto clampX = [&](float t) { return std::clamp(static_cast<int>(t), 0, picture->width); };
    auto clampY = [&](float t) { return std::clamp(static_cast<int>(t), 0, picture->height); };
    const Texels texels{clampX(std::floor(u0 * picture->width) - 1), clampY(std::floor(v0 * picture->height) - 1),
                        clampX(std::ceil(u1 * picture->width) + 1), clampY(std::ceil(v1 * picture->height) + 1)};
    auto [it, added] = byPicture_.try_emplace(picture.get());
    Known& known = it->second;
    if (added || known.picture.expired() || known.picture.lock() != picture) known = Known{picture, {}};
    for (const auto& [part, opaque] : known.parts) {
        if (part == texels) return opaque;
    }
    const bool opaque = Scan(*picture, texels);
    known.parts.emplace_back(texels, opaque);
    if (added && byPicture_.size() >= pruneAt_) DropGone();
    return opaque;
}

bool OpaqueRegions::Scan(const Picture& picture, const Texels& texels) {
    if (texels[0] >= texels[2] || texels[1] >= texels[3]) return false;
    for (int y = texels[1]; y < texels[3]; ++y) {
        const uint8_t* row = picture.rgba.data() + static_cast<size_t>(y) * picture.width * 4;
        for (int x = texels[0]; x < texels[2]; ++x) {
            if (row[static_cast<size_t>(x) * 4 + 3] != 255) return false;
        }
    }
    return true;
}

void OpaqueRegions::DropGone() {
    std::erase_if(byPicture_, [](const auto& entry) { return entry.second.picture.expired(); });
    pruneAt_ = std::max<size_t>(64, byPicture_.size() * 2);
}

}  // namespace engine
