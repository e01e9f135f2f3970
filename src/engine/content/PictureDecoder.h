#pragma once
#include <cstdint>
#include <optional>
#include <span>
#include <string>

#include "engine/core/Picture.h"

namespace engine {

// PNG and JPEG bytes to RGBA8 pixels (stb_image); none when the bytes are not a picture or declare
// more than kMaxPixels.
class PictureDecoder {
public:
    static constexpr int64_t kMaxPixels = 4096 * 4096;
    [[nodiscard]] static std::optional<Picture> Decode(std::span<const uint8_t> bytes, std::string path,
                                                       std::string* error = nullptr);
};

}  // namespace engine
