#pragma once
#include <cstdint>
#include <optional>
#include <span>
#include <string>
#include <utility>

#include "engine/core/Picture.h"

namespace engine {

// PNG and JPEG bytes to RGBA8 pixels (stb_image); none when the bytes are not a picture or declare
// more than kMaxPixels.
class PictureDecoder {
public:
    static constexpr int64_t kMaxPixels = 4096 * 4096;
    [[nodiscard]] static std::optional<Picture> Decode(std::span<const uint8_t> bytes, std::string path,
                                                       std::string* error = nullptr);
    // The size in the header, without decoding; none when the bytes are not a picture.
    [[nodiscard]] static std::optional<std::pair<int, int>> Size(std::span<const uint8_t> bytes,
                                                                 std::string* error = nullptr);
    // Reads and decodes the file, for a picture whose pixels are not in memory (Picture::reload).
    [[nodiscard]] static Picture::Reload FileReload(std::string file, std::string path);
};

}  // namespace engine
