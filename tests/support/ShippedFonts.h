/*
 * Finds the source tree through the HR_SOURCE_DIR variable, reads a whole font file from its
 * content folder and turns the bytes into an engine font. Tests normally call ShippedFont, which
 * keeps the results in function statics.
 */
#pragma once
#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <iterator>
#include <string>

#include "engine/text/Font.h"
#include "engine/ui/FontStyle.h"
#include "engine/ui/UiFonts.h"

// The game's content folder in the source tree, and its fonts, read once per test binary.
inline std::filesystem::path ShippedContent() {
    const char* source = std::getenv("HR_SOURCE_DIR");
    return std::filesystem::path(source != nullptr ? source : ".") / "content";
}

inline engine::FontRef ReadShippedFont(engine::FontStyle style) {
    const std::filesystem::path file = ShippedContent() / (std::string(engine::UiFonts::PathOf(style)) + ".ttf");
    std::ifstream in(file, std::ios::binary);
    std::string bytes((std::istreambuf_iterator<char>(in)), std::istreambuf_iterator<char>());
    return engine::Font::FromBytes(std::move(bytes), file.string());
}

inline const engine::FontRef& ShippedFont(engine::FontStyle style = engine::FontStyle::Normal) {
    // Both statics are filled on the first call, whichever style is asked for. Every style other
    // than Bold gets the normal font.
    static const engine::FontRef normal = ReadShippedFont(engine::FontStyle::Normal);
    static const engine::FontRef bold = ReadShippedFont(engine::FontStyle::Bold);
    return style == engine::FontStyle::Bold ? bold : normal;
}
