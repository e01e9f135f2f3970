/*
 * Checks that a picture holds as many bytes as it expects, then writes it through stb_image_write.
 */
#include "platform/sdl/PngFile.h"

#include <fmt/format.h>
#include <stb_image_write.h>

#include "engine/core/Log.h"

namespace platform::sdl {

bool WritePng(const engine::Picture& picture, const std::filesystem::path& file) {
    const engine::Picture::Pixels& pixels = picture.pixels();
    // A size mismatch must stop here, since stb reads width * height * 4 bytes without knowing the
    // buffer's length.
    if (picture.expectedBytes() == 0 || pixels.size() != picture.expectedBytes()) {
        engine::Log::Error(fmt::format("screenshot: nothing to write to {}", file.string()));
        return false;
    }
    // Rows are tightly packed, so the stride is four bytes per pixel.
    if (stbi_write_png(file.c_str(), picture.width, picture.height, 4, pixels.data(), picture.width * 4) == 0) {
        engine::Log::Error(fmt::format("screenshot: cannot write {}", file.string()));
        return false;
    }
    return true;
}

}  // namespace platform::sdl
