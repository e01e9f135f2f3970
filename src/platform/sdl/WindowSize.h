#pragma once
#include <glm/vec2.hpp>
#include <optional>
#include <string_view>

namespace platform::sdl {

// "540x960" -> (540, 960); none unless both are whole numbers from 64 to 8192.
std::optional<glm::ivec2> ParseWindowSize(std::string_view text);

}  // namespace platform::sdl
