#pragma once
#include <array>
#include <cstddef>
#include <memory>
#include <unordered_map>
#include <utility>
#include <vector>

#include "engine/core/Picture.h"
#include "engine/ui/UiRect.h"

namespace engine {

// Whether the part of a picture a quad samples is fully opaque, from the picture's opaque runs, kept
// per picture and part (a sliced frame asks for its nine parts) while the picture lives.
class OpaqueRegions {
public:
    // uv runs right and down from the picture's top-left corner, as in UiDrawItem. A picture whose
    // pixels were never in memory (headless) is not opaque.
    [[nodiscard]] bool IsOpaque(const PictureRef& picture, const UiRect& uv);
    [[nodiscard]] size_t pictureCount() const { return byPicture_.size(); }

private:
    using Texels = std::array<int, 4>;  // x0, y0, x1, y1, half-open
    struct Known {
        std::weak_ptr<const Picture> picture;  // a new picture at the same address is not this one
        std::vector<std::pair<Texels, bool>> parts;
    };
    static bool Covers(const std::vector<Picture::OpaqueRun>& runs, const Texels& texels);
    void DropGone();

    std::unordered_map<const Picture*, Known> byPicture_;
    size_t pruneAt_ = 64;
};

}  // namespace engine
