#include "platform/sdl/PngFile.h"

#include <fmt/format.h>
#include <stb_image_write.h>

#include "engine/core/Log.h"

namespace platform::sdl {

bool WritePng(const engine::Picture& picture, const std::filesystem::path& file) {
    const size_t expected = static_cast<size_t>(picture.width) * picture.height * 4;
    if (picture.width <= 0 || picture.height <= 0 || picture.rgba.size() != expected) {
        engine::Log::Error(fmt::format("screenshot: nothing to write to {}", file.string()));
        return false;
    }
    if (stbi_write_png(file.c_str(), picture.width, picture.height, 4, picture.rgba.data(), picture.width * 4) == 0) {
        engine::Log::Error(fmt::format("screenshot: cannot write {}", file.string()));
        return false;
    }
    return true;
}

}  // namespace platform::sdl
