#pragma once
#include <filesystem>

#include "engine/core/Picture.h"

namespace platform::sdl {

// Writes a picture as an RGBA PNG; false with a log line when the file cannot be written.
bool WritePng(const engine::Picture& picture, const std::filesystem::path& file);

}  // namespace platform::sdl
