#pragma once
#include <cstddef>
#include <cstdint>
#include <memory>
#include <vector>

#include <glm/glm.hpp>
#include <glm/gtc/quaternion.hpp>

#include "engine/core/Color.h"
#include "engine/core/Component.h"
#include "engine/core/Random.h"
#include "engine/json/Field.h"
#include "engine/scene3d/Material.h"
#include "engine/scene3d/Mesh.h"
#include "engine/scene3d/Scene3dCodecs.h"

namespace engine {

class RenderWorld;
struct DrawItem;

// A burst of small meshes thrown out when the object is enabled (an effect shown): each particle
// leaves a point within `radius` of the origin with a random speed inside a cone around
// `direction`, falls with `gravity`, spins about a random axis and blends its size (from its start
// size to `endSize` times it) and its colour (startColor to endColor, a tint on the material) over
// its life. Particles live in the object's space, so they follow it. They are not objects: the draw
// list gets one item per live particle. Disabling clears them; enabling again throws a new burst.
class ParticleBurst : public Component {
public:
    ENGINE_COMPONENT(ParticleBurst)

    PrimitiveMesh mesh = PrimitiveMesh::Sphere;
    MaterialRef material;
    int count = 12;
    float delay = 0.0f;  // seconds from enabling to the burst
    glm::vec2 lifetime{0.6f, 1.0f};  // seconds, least and most
    glm::vec2 speed{2.0f, 4.0f};  // units per second, least and most
    glm::vec3 direction{0.0f, 1.0f, 0.0f};
    float spread = 45.0f;  // half angle of the cone in degrees; 180 throws every way
    float radius = 0.0f;
    glm::vec3 gravity{0.0f, -9.8f, 0.0f};
    float drag = 0.0f;  // share of the velocity lost per second
    glm::vec2 startSize{0.2f, 0.3f};  // least and most
    glm::vec3 shape{1.0f};  // size per axis: flat coins, long notes
    float endSize = 0.0f;
    glm::vec2 spin{0.0f, 360.0f};  // degrees per second, least and most
    Color startColor = Color::White();
    Color endColor = Color::White();
    int seed = 1;

    static constexpr auto Fields() {
        using P = ParticleBurst;
        return json::Fields(json::Field("mesh", &P::mesh), json::Field("material", &P::material),
                            json::Field("count", &P::count), json::Field("delay", &P::delay),
                            json::Field("lifetime", &P::lifetime), json::Field("speed", &P::speed),
                            json::Field("direction", &P::direction), json::Field("spread", &P::spread),
                            json::Field("radius", &P::radius), json::Field("gravity", &P::gravity),
                            json::Field("drag", &P::drag), json::Field("startSize", &P::startSize),
                            json::Field("shape", &P::shape), json::Field("endSize", &P::endSize),
                            json::Field("spin", &P::spin), json::Field("startColor", &P::startColor),
                            json::Field("endColor", &P::endColor), json::Field("seed", &P::seed));
    }

    // Throws a new burst now, in place of the live particles.
    void Emit();
    size_t liveCount() const { return particles_.size(); }
    // One item per live particle; `fallback` stands in for a missing material.
    void AppendDrawItems(const std::shared_ptr<const Material>& fallback, std::vector<DrawItem>& out) const;

protected:
    void OnEnable() override;
    void Update() override;
    void OnDisable() override;

private:
    friend class RenderWorld;

    struct Particle {
        glm::vec3 position;
        glm::vec3 velocity;
        glm::vec3 spinAxis;
        float spinSpeed;  // radians per second
        float size;
        float age;
        float life;
    };
    Particle Spawn();
    glm::vec3 ConeDirection();

    std::vector<Particle> particles_;
    Random random_;
    uint32_t bursts_ = 0;
    float wait_ = -1.0f;  // seconds to a pending burst; below 0 when none is pending
    RenderWorld* world_ = nullptr;
    size_t slot_ = 0;
};

}  // namespace engine
