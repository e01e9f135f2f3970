/*
 * Splits the text at the first x or X and puts both halves through one strict number parser.
 */
#include "platform/sdl/WindowSize.h"

#include <charconv>

namespace platform::sdl {

namespace {

std::optional<int> ParseSide(std::string_view s) {
    int value = 0;
    auto [end, ec] = std::from_chars(s.data(), s.data() + s.size(), value);
    // from_chars stops at the first foreign character, so the end check is what rejects "960 " or
    // the "960x2" left over from "540x960x2".
    if (ec != std::errc() || end != s.data() + s.size() || s.empty()) return std::nullopt;
    if (value < 64 || value > 8192) return std::nullopt;
    return value;
}

}  // namespace

std::optional<glm::ivec2> ParseWindowSize(std::string_view text) {
    const size_t x = text.find_first_of("xX");
    if (x == std::string_view::npos) return std::nullopt;
    auto w = ParseSide(text.substr(0, x));
    auto h = ParseSide(text.substr(x + 1));
    if (!w || !h) return std::nullopt;
    return glm::ivec2(*w, *h);
}

}  // namespace platform::sdl
