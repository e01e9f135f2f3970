/*
 * Answers whether the texels a quad samples are all opaque, and remembers the answer. IsOpaque
 * turns the uv into a texel box, looks it up among the picture's known parts and runs Covers on a
 * miss. When a newly added picture brings the map to pruneAt_, DropGone removes the entries whose
 * picture is gone.
 */
#include "engine/ui/OpaqueRegions.h"

#include <algorithm>
#include <cmath>

namespace engine {

bool OpaqueRegions::IsOpaque(const PictureRef& picture, const UiRect& uv) {
    if (!picture || picture->width <= 0 || picture->height <= 0) return false;
    // Not known until the pixels were in memory once (a renderer's upload); asked again then.
    const std::vector<Picture::OpaqueRun>* runs = picture->opaqueRuns();
    if (!runs) return false;
    // A negative uv width or height is put in order first.
    const float u0 = std::min(uv.x, uv.x + uv.width), u1 = std::max(uv.x, uv.x + uv.width);
    const float v0 = std::min(uv.y, uv.y + uv.height), v1 = std::max(uv.y, uv.y + uv.height);
    // Texels the quad's filtering can reach: one more on each side of those it covers.
    auto clampX = [&](float t) { return std::clamp(static_cast<int>(t), 0, picture->width); };
    auto clampY = [&](float t) { return std::clamp(static_cast<int>(t), 0, picture->height); };
    // In a picture 64 wide, u from 0.25 to 0.5 covers 16 to 32 and becomes 15 to 33.
    const Texels texels{clampX(std::floor(u0 * picture->width) - 1), clampY(std::floor(v0 * picture->height) - 1),
                        clampX(std::ceil(u1 * picture->width) + 1), clampY(std::ceil(v1 * picture->height) + 1)};
    auto [it, added] = byPicture_.try_emplace(picture.get());
    Known& known = it->second;
    if (added || known.picture.expired() || known.picture.lock() != picture) known = Known{picture, {}};
    for (const auto& [part, opaque] : known.parts) {
        if (part == texels) return opaque;
    }
    const bool opaque = Covers(*runs, texels);
    known.parts.emplace_back(texels, opaque);
    if (added && byPicture_.size() >= pruneAt_) DropGone();
    return opaque;
}

bool OpaqueRegions::Covers(const std::vector<Picture::OpaqueRun>& runs, const Texels& texels) {
    if (texels[0] >= texels[2] || texels[1] >= texels[3]) return false;
    for (int y = texels[1]; y < texels[3]; ++y) {
        const Picture::OpaqueRun& run = runs[static_cast<size_t>(y)];
        // The row's one run must span the whole box: 15 to 33 needs first at most 15 and last at
        // least 33.
        if (run.first > texels[0] || run.last < texels[2]) return false;
    }
    return true;
}

void OpaqueRegions::DropGone() {
    std::erase_if(byPicture_, [](const auto& entry) { return entry.second.picture.expired(); });
    // Twice the survivors, at least 64: with 100 left the next sweep comes at 200, so sweeps stay
    // rare as the map grows.
    pruneAt_ = std::max<size_t>(64, byPicture_.size() * 2);
}

}  // namespace engine
