#pragma once
#include <cstdint>
#include <optional>
#include <string_view>

namespace engine {

// What a camera fills its view with before drawing.
enum class CameraClear : uint8_t { Skybox, SolidColor, Depth, Nothing };

std::string_view ToString(CameraClear clear);
[[nodiscard]] std::optional<CameraClear> ParseCameraClear(std::string_view name);

}  // namespace engine
