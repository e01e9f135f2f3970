#pragma once
#include <cstdint>
#include <span>
#include <vector>

#include <glm/vec2.hpp>

namespace platform::sdl {

// A glyph's coverage grown by radius texels all round, as an outline of that width looks: each
// texel is covered as far as it lies within radius of a covered texel, a partly covered one counting
// as its coverage nearer. The result is (size + 2 * pad) texels a side, the glyph's texels at pad;
// pad must exceed radius for its outermost texels to stay empty.
struct DilatedCoverage {
    glm::ivec2 size{0};
    std::vector<uint8_t> texels;
};

// coverage: rows of stride texels; the glyph is [min, max).
DilatedCoverage DilateCoverage(std::span<const uint8_t> coverage, int stride, glm::ivec2 min, glm::ivec2 max,
                               float radius, int pad);

}  // namespace platform::sdl
