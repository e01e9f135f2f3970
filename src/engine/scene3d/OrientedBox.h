#pragma once
#include <glm/glm.hpp>

namespace engine {

// A box in world space: centre and three half-extent vectors (the box's edges from the centre).
// The vectors need not be orthogonal or non-zero, so sheared and flat boxes are exact too.
struct OrientedBox {
    glm::vec3 center{0.0f};
    glm::vec3 halfAxes[3] = {glm::vec3(0.5f, 0, 0), glm::vec3(0, 0.5f, 0), glm::vec3(0, 0, 0.5f)};

    // The unit cube centred at the origin, carried by an affine matrix.
    static OrientedBox FromMatrix(const glm::mat4& m);

    // Half size of the axis-aligned box that holds this one.
    glm::vec3 BoundsHalfSize() const;

    // Each edge runs along a world axis (to 1e-6 of its length): the bounds are the box itself.
    [[nodiscard]] bool AxisAligned() const;

    // Separating-axis test; touching counts as overlapping.
    [[nodiscard]] bool Overlaps(const OrientedBox& other) const;
};

}  // namespace engine
