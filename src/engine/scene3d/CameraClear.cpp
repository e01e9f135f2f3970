/*
 * Converts between CameraClear values and their names through one table indexed by the enum's
 * number, so the table must keep the enum's order. Parsing needs an exact, case-sensitive match.
 */
#include "engine/scene3d/CameraClear.h"

#include <array>

namespace engine {

namespace {
constexpr std::array<std::string_view, 4> kNames = {"Skybox", "SolidColor", "Depth", "Nothing"};
}  // namespace

std::string_view ToString(CameraClear clear) {
    const auto index = static_cast<size_t>(clear);
    return index < kNames.size() ? kNames[index] : kNames[0];
}

std::optional<CameraClear> ParseCameraClear(std::string_view name) {
    for (size_t i = 0; i < kNames.size(); ++i) {
        if (kNames[i] == name) return static_cast<CameraClear>(i);
    }
    return std::nullopt;
}

}  // namespace engine
