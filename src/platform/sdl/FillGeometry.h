#pragma once
#include <glm/vec2.hpp>
#include <vector>

namespace platform::sdl {

enum class FillMethod { Horizontal, Vertical, Radial360 };
// Where filling starts: Horizontal Left/Right; Vertical Bottom/Top; Radial360 Bottom/Right/Top/Left.
enum class FillOrigin { Left, Right, Bottom, Top };

struct Fill {
    FillMethod method = FillMethod::Horizontal;
    FillOrigin origin = FillOrigin::Left;
    float amount = 1.0f;  // 0..1, clamped
    bool clockwise = true;  // radial only
};

struct FillVertex {
    glm::vec2 position;  // pixels, y down
    glm::vec2 uv;
};

// Triangles (three vertices each) covering the filled part of an image rectangle, with texture
// coordinates cut to match so the picture is revealed, not squeezed.
std::vector<FillVertex> FillTriangles(glm::vec2 min, glm::vec2 max, glm::vec2 uvMin, glm::vec2 uvMax, const Fill& fill);

}  // namespace platform::sdl
