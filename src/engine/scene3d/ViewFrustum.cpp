#include "engine/scene3d/ViewFrustum.h"

#include <algorithm>
#include <cmath>

namespace engine {

ViewFrustum::ViewFrustum(const glm::mat4& m) {
    // Rows of the matrix: a point is inside when -w <= x, y, z <= w in clip space.
    const glm::vec4 row0(m[0][0], m[1][0], m[2][0], m[3][0]);
    const glm::vec4 row1(m[0][1], m[1][1], m[2][1], m[3][1]);
    const glm::vec4 row2(m[0][2], m[1][2], m[2][2], m[3][2]);
    const glm::vec4 row3(m[0][3], m[1][3], m[2][3], m[3][3]);
    planes_ = {row3 + row0, row3 - row0, row3 + row1, row3 - row1, row3 + row2, row3 - row2};
    for (glm::vec4& p : planes_) {
        const float length = glm::length(glm::vec3(p));
        if (length > 0.0f && std::isfinite(length)) p /= length;
    }
}

bool ViewFrustum::Touches(const glm::vec3& center, float radius) const {
    for (const glm::vec4& p : planes_) {
        if (glm::dot(glm::vec3(p), center) + p.w < -radius) return false;
    }
    return true;
}

void ViewFrustum::UnitMeshBounds(const glm::mat4& world, glm::vec3& center, float& radius) {
    // Every primitive fits in the unit cube around its origin: half its diagonal, at the largest scale.
    center = glm::vec3(world[3]);
    const float scale = std::max(
        {glm::length(glm::vec3(world[0])), glm::length(glm::vec3(world[1])), glm::length(glm::vec3(world[2]))});
    radius = 0.8660254f * scale;
}

}  // namespace engine
