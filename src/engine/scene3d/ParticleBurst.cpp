/*
 * Simulates short-lived particles in the object's space and turns them into draw items. OnEnable
 * calls Emit at once or sets wait_, which Update counts down before emitting; after that Update
 * ages and moves the particles, and AppendDrawItems works out spin, size and colour from their
 * age. Spawn draws from random_ in a fixed order, so adding or moving a draw changes how existing
 * seeds look.
 */
#include "engine/scene3d/ParticleBurst.h"

#include <algorithm>
#include <cmath>

#include <glm/gtc/constants.hpp>
#include <glm/gtc/matrix_transform.hpp>

#include "engine/core/Engine.h"
#include "engine/core/Object.h"
#include "engine/core/Time.h"
#include "engine/scene3d/RenderWorld.h"
#include "engine/scene3d/Scene3dDrawList.h"

namespace engine {

namespace {

// A burst is an effect, not a crowd: past this it is a content mistake.
constexpr int kMostParticles = 1000;

float Blend(float a, float b, float t) { return a + (b - a) * t; }

Color Blend(const Color& a, const Color& b, float t) {
    return {Blend(a.r, b.r, t), Blend(a.g, b.g, t), Blend(a.b, b.b, t), Blend(a.a, b.a, t)};
}

// Two unit vectors that make a right-handed frame with the unit vector n.
void Perpendiculars(const glm::vec3& n, glm::vec3& u, glm::vec3& v) {
    // The helper must not lie almost along n, or the cross product would be too short to
    // normalise; for n = (0, 1, 0) the x axis is taken.
    const glm::vec3 helper = std::abs(n.y) < 0.9f ? glm::vec3(0, 1, 0) : glm::vec3(1, 0, 0);
    u = glm::normalize(glm::cross(helper, n));
    v = glm::cross(n, u);
}

}  // namespace

void ParticleBurst::OnEnable() {
    if (RenderWorld* world = Current<RenderWorld>()) world->Add(*this);
    particles_.clear();
    if (delay > 0.0f) {
        wait_ = delay;
    } else {
        wait_ = -1.0f;
        Emit();
    }
}

void ParticleBurst::OnDisable() {
    if (world_) world_->Remove(*this);
    particles_.clear();
    wait_ = -1.0f;
}

void ParticleBurst::Emit() {
    // Each burst of a component draws its own sequence, the same on every run.
    random_.Seed(static_cast<uint32_t>(seed) * 2654435761u + bursts_++);
    particles_.clear();
    const int n = std::clamp(count, 0, kMostParticles);
    particles_.reserve(static_cast<size_t>(n));
    for (int i = 0; i < n; ++i) particles_.push_back(Spawn());
}

glm::vec3 ParticleBurst::ConeDirection() {
    const float length = glm::length(direction);
    // A direction that is zero or not finite becomes straight up, which avoids dividing by it.
    const glm::vec3 axis = length > 1e-6f && std::isfinite(length) ? direction / length : glm::vec3(0, 1, 0);
    // Uniform over the cap of the unit sphere inside the cone.
    const float half = glm::radians(std::clamp(spread, 0.0f, 180.0f));
    // Equal steps in the cosine cover equal areas of the sphere, whereas drawing the angle itself
    // would crowd the axis. A spread of 180 gives -1 to 1, the whole sphere; 0 leaves only the
    // axis.
    const float cosTheta = random_.Range(std::cos(half), 1.0f);
    const float sinTheta = std::sqrt(std::max(0.0f, 1.0f - cosTheta * cosTheta));
    const float phi = random_.Range(0.0f, glm::two_pi<float>());
    glm::vec3 u, v;
    Perpendiculars(axis, u, v);
    return cosTheta * axis + sinTheta * (std::cos(phi) * u + std::sin(phi) * v);
}

ParticleBurst::Particle ParticleBurst::Spawn() {
    Particle p{};
    const glm::vec3 heading = ConeDirection();
    // The bounds are sorted here and for the other ranges, so (4, 2) works like (2, 4).
    p.velocity = heading * random_.Range(std::min(speed.x, speed.y), std::max(speed.x, speed.y));
    if (radius > 0.0f) {
        const float outward = 2.0f * random_.Value() - 1.0f;
        const float around = random_.Range(0.0f, glm::two_pi<float>());
        const float ring = std::sqrt(std::max(0.0f, 1.0f - outward * outward));
        const glm::vec3 onSphere(ring * std::cos(around), outward, ring * std::sin(around));
        // Volume grows with the cube of the distance, so the cube root fills the ball evenly: a
        // draw of 0.125 lands at half the radius.
        p.position = onSphere * (radius * std::cbrt(random_.Value()));
    }
    const float z = 2.0f * random_.Value() - 1.0f;
    const float a = random_.Range(0.0f, glm::two_pi<float>());
    const float r = std::sqrt(std::max(0.0f, 1.0f - z * z));
    p.spinAxis = {r * std::cos(a), z, r * std::sin(a)};
    p.spinSpeed = glm::radians(random_.Range(std::min(spin.x, spin.y), std::max(spin.x, spin.y)));
    p.size = random_.Range(std::min(startSize.x, startSize.y), std::max(startSize.x, startSize.y));
    // The lower limit keeps the division by life in AppendDrawItems away from zero.
    p.life = std::max(1e-3f, random_.Range(std::min(lifetime.x, lifetime.y), std::max(lifetime.x, lifetime.y)));
    p.age = 0.0f;
    return p;
}

void ParticleBurst::Update() {
    const float dt = Time::deltaTime();
    if (wait_ >= 0.0f) {
        wait_ -= dt;
        if (wait_ < 0.0f) Emit();
        // The frame that ends the wait only emits, so new particles first age and move in the next
        // Update.
        return;
    }
    // A drag of 2 over 0.1 s keeps 0.8 of the velocity. The limit at 0 stops a long frame from
    // reversing it.
    const float keep = std::max(0.0f, 1.0f - drag * dt);
    for (size_t i = 0; i < particles_.size();) {
        Particle& p = particles_[i];
        p.age += dt;
        if (p.age >= p.life) {
            // The last particle fills the gap and i stays put, so the moved one is still updated
            // this frame. The order of particles is not kept.
            p = particles_.back();
            particles_.pop_back();
            continue;
        }
        p.velocity = (p.velocity + gravity * dt) * keep;
        p.position += p.velocity * dt;
        ++i;
    }
}

void ParticleBurst::AppendDrawItems(const std::shared_ptr<const Material>& fallback, std::vector<DrawItem>& out) const {
    if (particles_.empty()) return;
    const std::shared_ptr<const Material> surface = material ? std::shared_ptr<const Material>(material) : fallback;
    const glm::mat4 world = transform().localToWorld();
    for (const Particle& p : particles_) {
        const float t = std::clamp(p.age / p.life, 0.0f, 1.0f);
        // With a size of 0.2 and endSize 0, a particle halfway through its life is drawn at 0.1.
        const float size = p.size * Blend(1.0f, endSize, t);
        // The mesh is scaled first, then spun about its own centre, moved to its position and last
        // carried by the object's transform. Another order would make it orbit or shear.
        glm::mat4 m = glm::translate(world, p.position);
        m = m * glm::mat4_cast(glm::angleAxis(p.spinSpeed * p.age, p.spinAxis));
        m = glm::scale(m, shape * size);
        out.push_back({mesh, m, surface, Blend(startColor, endColor, t)});
    }
}

}  // namespace engine
