#include "platform/sdl/MeshData.h"

#include <cmath>
#include <glm/geometric.hpp>
#include <numbers>

namespace platform::sdl {

namespace {

constexpr float kPi = std::numbers::pi_v<float>;

// A flat quad from corner c with edges u and v; the front face is on the side of cross(u, v).
void AddFace(MeshData& mesh, glm::vec3 c, glm::vec3 u, glm::vec3 v) {
    const glm::vec3 n = glm::normalize(glm::cross(u, v));
    const auto base = static_cast<uint16_t>(mesh.vertices.size());
    mesh.vertices.push_back({c, n, {0, 0}});
    mesh.vertices.push_back({c + u, n, {1, 0}});
    mesh.vertices.push_back({c + u + v, n, {1, 1}});
    mesh.vertices.push_back({c + v, n, {0, 1}});
    for (uint16_t i : {0, 1, 2, 0, 2, 3}) mesh.indices.push_back(static_cast<uint16_t>(base + i));
}

// Rings of vertices around y at the given heights and radii, joined into a strip.
void AddRevolution(MeshData& mesh, const std::vector<glm::vec3>& profile, int segments) {
    // profile: (radius, y, v) with normals derived per ring from the profile's neighbours.
    const auto base = static_cast<uint16_t>(mesh.vertices.size());
    const int rings = static_cast<int>(profile.size());
    for (int r = 0; r < rings; ++r) {
        const glm::vec3 prev = profile[r > 0 ? r - 1 : r];
        const glm::vec3 next = profile[r + 1 < rings ? r + 1 : r];
        // Outward normal of the profile curve in the (radius, y) plane.
        glm::vec2 tangent = glm::normalize(glm::vec2(next.x - prev.x, next.y - prev.y));
        glm::vec2 outward(tangent.y, -tangent.x);
        for (int s = 0; s <= segments; ++s) {
            const float a = 2.0f * kPi * static_cast<float>(s) / static_cast<float>(segments);
            const glm::vec3 dir(std::cos(a), 0.0f, -std::sin(a));
            const glm::vec3 position = dir * profile[r].x + glm::vec3(0, profile[r].y, 0);
            const glm::vec3 normal = glm::normalize(dir * outward.x + glm::vec3(0, outward.y, 0));
            mesh.vertices.push_back({position, normal, {static_cast<float>(s) / segments, profile[r].z}});
        }
    }
    const int stride = segments + 1;
    for (int r = 0; r + 1 < rings; ++r) {
        for (int s = 0; s < segments; ++s) {
            const auto a = static_cast<uint16_t>(base + r * stride + s);
            const auto b = static_cast<uint16_t>(a + 1);
            const auto c = static_cast<uint16_t>(a + stride);
            const auto d = static_cast<uint16_t>(c + 1);
            // Profile runs bottom to top, angle counter-clockwise seen from above: (a, b, d) faces out.
            mesh.indices.insert(mesh.indices.end(), {a, b, d, a, d, c});
        }
    }
}

void AddDisc(MeshData& mesh, float y, float radius, int segments, bool up) {
    const glm::vec3 n(0, up ? 1.0f : -1.0f, 0);
    const auto centre = static_cast<uint16_t>(mesh.vertices.size());
    mesh.vertices.push_back({{0, y, 0}, n, {0.5f, 0.5f}});
    for (int s = 0; s <= segments; ++s) {
        const float a = 2.0f * kPi * static_cast<float>(s) / static_cast<float>(segments);
        const glm::vec3 dir(std::cos(a), 0.0f, -std::sin(a));
        mesh.vertices.push_back({dir * radius + glm::vec3(0, y, 0), n, {0.5f + dir.x * 0.5f, 0.5f - dir.z * 0.5f}});
    }
    for (int s = 0; s < segments; ++s) {
        const auto a = static_cast<uint16_t>(centre + 1 + s);
        const auto b = static_cast<uint16_t>(a + 1);
        if (up) mesh.indices.insert(mesh.indices.end(), {centre, a, b});
        else mesh.indices.insert(mesh.indices.end(), {centre, b, a});
    }
}

}  // namespace

MeshData MakeCube() {
    MeshData mesh;
    const float h = 0.5f;
    AddFace(mesh, {-h, -h, h}, {1, 0, 0}, {0, 1, 0});    // +z
    AddFace(mesh, {h, -h, -h}, {-1, 0, 0}, {0, 1, 0});   // -z
    AddFace(mesh, {h, -h, h}, {0, 0, -1}, {0, 1, 0});    // +x
    AddFace(mesh, {-h, -h, -h}, {0, 0, 1}, {0, 1, 0});   // -x
    AddFace(mesh, {-h, h, h}, {1, 0, 0}, {0, 0, -1});    // +y
    AddFace(mesh, {-h, -h, -h}, {1, 0, 0}, {0, 0, 1});   // -y
    return mesh;
}

MeshData MakeSphere(int rings, int segments) {
    MeshData mesh;
    std::vector<glm::vec3> profile;
    for (int r = 0; r <= rings; ++r) {
        const float t = static_cast<float>(r) / static_cast<float>(rings);
        const float polar = kPi * (1.0f - t);  // bottom pole to top pole
        profile.push_back({0.5f * std::sin(polar), 0.5f * std::cos(polar), t});
    }
    // Normals at the poles point along y; the profile neighbours give exactly that.
    AddRevolution(mesh, profile, segments);
    return mesh;
}

MeshData MakeCylinder(int segments) {
    MeshData mesh;
    AddRevolution(mesh, {{0.5f, -1.0f, 0.0f}, {0.5f, 1.0f, 1.0f}}, segments);
    // The side's normals from a vertical profile are horizontal.
    AddDisc(mesh, 1.0f, 0.5f, segments, true);
    AddDisc(mesh, -1.0f, 0.5f, segments, false);
    return mesh;
}

MeshData MakeCapsule(int rings, int segments) {
    MeshData mesh;
    std::vector<glm::vec3> profile;
    for (int r = 0; r <= rings; ++r) {  // bottom hemisphere, centre y = -0.5
        const float polar = kPi * (1.0f - 0.5f * static_cast<float>(r) / static_cast<float>(rings));
        profile.push_back({0.5f * std::sin(polar), -0.5f + 0.5f * std::cos(polar), 0.0f});
    }
    for (int r = 0; r <= rings; ++r) {  // top hemisphere, centre y = 0.5
        const float polar = kPi * 0.5f * (1.0f - static_cast<float>(r) / static_cast<float>(rings));
        profile.push_back({0.5f * std::sin(polar), 0.5f + 0.5f * std::cos(polar), 0.0f});
    }
    for (glm::vec3& p : profile) p.z = (p.y + 1.0f) * 0.5f;
    AddRevolution(mesh, profile, segments);
    return mesh;
}

MeshData MakePlane() {
    MeshData mesh;
    AddFace(mesh, {-5, 0, 5}, {10, 0, 0}, {0, 0, -10});
    return mesh;
}

MeshData MakeQuad() {
    MeshData mesh;
    AddFace(mesh, {0.5f, -0.5f, 0}, {-1, 0, 0}, {0, 1, 0});
    return mesh;
}

}  // namespace platform::sdl
