#pragma once
#include <array>

#include <glm/glm.hpp>

namespace engine {

// The space a camera sees: six planes taken from its view-projection matrix (GL clip space), so
// the draw list can leave out what lies wholly outside every camera's view.
class ViewFrustum {
public:
    explicit ViewFrustum(const glm::mat4& viewProjection);

    // False only when the sphere lies wholly outside one of the planes (a sphere near a corner may
    // be kept though it is not seen; nothing seen is ever left out).
    bool Touches(const glm::vec3& center, float radius) const;

    // The centre and radius of a sphere that holds a unit primitive mesh drawn with this matrix.
    static void UnitMeshBounds(const glm::mat4& world, glm::vec3& center, float& radius);

private:
    std::array<glm::vec4, 6> planes_;  // inside where dot(plane.xyz, p) + plane.w >= 0, xyz of unit length
};

}  // namespace engine
