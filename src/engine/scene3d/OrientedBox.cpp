#include "engine/scene3d/OrientedBox.h"

#include <cmath>
#include <initializer_list>

namespace engine {

namespace {

float Radius(const OrientedBox& box, const glm::vec3& axis) {
    return std::fabs(glm::dot(box.halfAxes[0], axis)) + std::fabs(glm::dot(box.halfAxes[1], axis)) +
           std::fabs(glm::dot(box.halfAxes[2], axis));
}

// Tests the axis u x v. Almost parallel u and v (or a zero one, as in a flat box) give no axis.
[[nodiscard]] bool Separates(const OrientedBox& a, const OrientedBox& b, const glm::vec3& d, const glm::vec3& u,
                             const glm::vec3& v) {
    const glm::vec3 axis = glm::cross(u, v);
    if (glm::dot(axis, axis) <= 1e-10f * glm::dot(u, u) * glm::dot(v, v)) return false;
    return std::fabs(glm::dot(d, axis)) > Radius(a, axis) + Radius(b, axis);
}

}  // namespace

OrientedBox OrientedBox::FromMatrix(const glm::mat4& m) {
    OrientedBox box;
    box.center = glm::vec3(m[3]);
    for (int i = 0; i < 3; ++i) box.halfAxes[i] = glm::vec3(m[i]) * 0.5f;
    return box;
}

glm::vec3 OrientedBox::BoundsHalfSize() const {
    return glm::abs(halfAxes[0]) + glm::abs(halfAxes[1]) + glm::abs(halfAxes[2]);
}

bool OrientedBox::AxisAligned() const {
    for (const glm::vec3& e : halfAxes) {
        const glm::vec3 a = glm::abs(e);
        const float tolerance = 1e-6f * (a.x + a.y + a.z);
        const int offAxis = (a.x > tolerance) + (a.y > tolerance) + (a.z > tolerance);
        if (offAxis > 1) return false;
    }
    return true;
}

bool OrientedBox::Overlaps(const OrientedBox& other) const {
    const OrientedBox& a = *this;
    const OrientedBox& b = other;
    const glm::vec3 d = b.center - a.center;
    // Face normals of both boxes, as crosses of edge pairs (exact for sheared boxes too).
    for (const OrientedBox* box : {&a, &b}) {
        const glm::vec3* e = box->halfAxes;
        if (Separates(a, b, d, e[1], e[2]) || Separates(a, b, d, e[2], e[0]) || Separates(a, b, d, e[0], e[1])) {
            return false;
        }
    }
    for (const glm::vec3& ea : a.halfAxes) {
        for (const glm::vec3& eb : b.halfAxes) {
            if (Separates(a, b, d, ea, eb)) return false;
        }
    }
    return true;
}

}  // namespace engine
