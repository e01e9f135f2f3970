#pragma once
#include <cstdlib>
#include <filesystem>
#include <memory>

#include "platform/sdl/FontAtlas.h"

// The font the game ships, baked once for all tests of a binary.
inline std::filesystem::path ShippedFontPath() {
    const char* source = std::getenv("HR_SOURCE_DIR");
    return std::filesystem::path(source != nullptr ? source : ".") / "content/Fonts/DejaVuSans.ttf";
}

inline const platform::sdl::FontAtlas& ShippedFont() {
    static std::unique_ptr<platform::sdl::FontAtlas> font = platform::sdl::FontAtlas::Load(ShippedFontPath());
    return *font;
}
