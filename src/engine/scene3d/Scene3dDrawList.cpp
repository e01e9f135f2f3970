/*
 * Turns the live contents of a RenderWorld into plain data for one frame. Build resolves the
 * environment, then sorts the cameras and derives a frustum from each, then gathers renderers and
 * particles that touch at least one frustum, and finally moves opaque items ahead of transparent
 * ones. Cameras have to come before items because Seen tests against their frusta.
 */
#include "engine/scene3d/Scene3dDrawList.h"

#include <algorithm>
#include <cmath>

#include "engine/core/Object.h"
#include "engine/scene3d/MeshRenderer.h"
#include "engine/scene3d/ParticleBurst.h"
#include "engine/scene3d/RenderSettings.h"
#include "engine/scene3d/RenderWorld.h"
#include "engine/scene3d/ViewFrustum.h"

namespace engine {

namespace {

// Made on first use and then shared by every item that has no material of its own.
const std::shared_ptr<const Material>& DefaultMaterial() {
    static const std::shared_ptr<const Material> material = [] {
        auto m = std::make_shared<Material>();
        m->name = "Default";
        return m;
    }();
    return material;
}

// A zero, tiny or non-finite vector cannot be normalized and gives straight down instead. A NaN
// length also ends there, since it fails the first comparison.
glm::vec3 SafeDirection(const glm::vec3& v) {
    const float length = glm::length(v);
    return length > 1e-6f && std::isfinite(length) ? v / length : glm::vec3(0, -1, 0);
}

Scene3dEnvironment Resolve(const RenderSettings& s) {
    Scene3dEnvironment env;
    env.fog = s.fog;
    env.fogColor = s.fogColor;
    env.fogStart = s.fogStartDistance;
    env.fogEnd = s.fogEndDistance;
    env.ambient = s.ambientLight;
    const Light* sun = s.sun.get();
    if (sun && sun->isActiveAndEnabled()) {
        env.sunDirection = SafeDirection(sun->transform().forward());
        env.sunColor = sun->color;
        env.sunIntensity = sun->intensity;
    } else {
        env.sunDirection = SafeDirection(s.sunDirection);
        env.sunColor = s.sunColor;
        env.sunIntensity = s.sunIntensity;
    }
    // A skybox replaces only the top colour; the horizon still comes from the settings.
    env.skyTop = s.skybox ? s.skybox->color : s.skyTopColor;
    env.skyHorizon = s.skyHorizonColor;
    if (s.skybox) env.skyTexture = s.skybox->mainTexture;
    return env;
}

Scene3dEnvironment Defaults() {
    const RenderSettings settings;  // detached: only its construction defaults are read
    return Resolve(settings);
}

}  // namespace

// Tests a bounding sphere of the transformed mesh, and one camera that may see it is enough.
bool Scene3dDrawList::Seen(const glm::mat4& meshToWorld) const {
    if (frusta_.empty()) return true;  // no camera to cull against: nothing draws it anyway
    glm::vec3 center;
    float radius = 0.0f;
    ViewFrustum::UnitMeshBounds(meshToWorld, center, radius);
    for (const ViewFrustum& frustum : frusta_) {
        if (frustum.Touches(center, radius)) return true;
    }
    return false;
}

void Scene3dDrawList::Build(const RenderWorld* world, float aspect) {
    cameras.clear();
    items.clear();
    const RenderSettings* settings = world ? world->settings() : nullptr;
    environment = settings ? Resolve(*settings) : Defaults();
    if (!world) return;

    std::vector<const Camera*> ordered;
    for (const Camera* c : world->cameras()) {
        if (c->renderScene) ordered.push_back(c);
    }
    // Lower depth comes first. The sort is stable, so cameras of equal depth stay in the order
    // they became live.
    std::stable_sort(ordered.begin(), ordered.end(),
                     [](const Camera* a, const Camera* b) { return a->depth < b->depth; });
    frusta_.clear();
    for (const Camera* c : ordered) {
        cameras.push_back({c->ViewMatrix(), c->ProjectionMatrix(aspect), c->transform().position(), c->clearFlags,
                           c->backgroundColor});
        // Projection times view maps world space to clip space, so the frustum can be tested
        // against world positions directly.
        frusta_.emplace_back(cameras.back().projection * cameras.back().view);
    }

    for (const MeshRenderer* r : world->renderers()) {
        if (!r->visible) continue;
        const glm::mat4 meshToWorld = r->MeshToWorld();
        if (!Seen(meshToWorld)) continue;
        std::shared_ptr<const Material> material = r->sharedMaterial();
        if (!material) material = DefaultMaterial();
        items.push_back({r->mesh, meshToWorld, std::move(material)});
    }
    for (const ParticleBurst* burst : world->particleBursts()) {
        // Bursts append straight to the shared list, so only the new tail is culled: with 10 items
        // present and 5 added, 10 to 14 are tested and the earlier ones are left alone.
        const size_t first = items.size();
        burst->AppendDrawItems(DefaultMaterial(), items);
        items.erase(std::remove_if(items.begin() + static_cast<std::ptrdiff_t>(first), items.end(),
                                   [this](const DrawItem& item) { return !Seen(item.world); }),
                    items.end());
    }
    // Reads every item's material, which is why a missing one was replaced above. Order within
    // each group is kept.
    std::stable_partition(items.begin(), items.end(), [](const DrawItem& item) { return !item.material->transparent; });
}

}  // namespace engine
