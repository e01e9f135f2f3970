/*
 * Maintains lists of raw pointers to live components, each of which points back to the world that
 * lists it. That back pointer decides membership: adding does nothing when it is set, and removing
 * does nothing unless it names this world. The constructor collects what is already live, and Add
 * and Remove keep the lists current from then on.
 */
#include "engine/scene3d/RenderWorld.h"

#include <algorithm>

#include "engine/core/Object.h"
#include "engine/core/Scene.h"
#include "engine/scene3d/Camera.h"
#include "engine/scene3d/MeshRenderer.h"
#include "engine/scene3d/ParticleBurst.h"
#include "engine/scene3d/RenderSettings.h"

namespace engine {

namespace {

template <class T>
void CollectLive(Scene& scene, std::vector<T*>& out) {
    for (size_t i = 0; i < scene.rootCount(); ++i) scene.root(i)->GetComponentsInChildren<T>(out);
    std::erase_if(out, [](T* c) { return !c->isActiveAndEnabled(); });
}

}  // namespace

template <class T>
void RenderWorld::AddOrdered(std::vector<T*>& list, T& item) {
    if (item.world_) return;
    item.world_ = this;
    list.push_back(&item);
}

// Erasing shifts the later items down and keeps their order, so when the first render settings
// leave, the next oldest become the ones settings() returns.
template <class T>
void RenderWorld::RemoveOrdered(std::vector<T*>& list, T& item) {
    if (item.world_ != this) return;
    item.world_ = nullptr;
    std::erase(list, &item);
}

RenderWorld::RenderWorld(Scene& scene) {
    std::vector<Camera*> cameras;
    CollectLive(scene, cameras);
    for (Camera* c : cameras) Add(*c);
    std::vector<MeshRenderer*> renderers;
    CollectLive(scene, renderers);
    for (MeshRenderer* r : renderers) Add(*r);
    std::vector<ParticleBurst*> bursts;
    CollectLive(scene, bursts);
    for (ParticleBurst* b : bursts) Add(*b);
    std::vector<RenderSettings*> settings;
    CollectLive(scene, settings);
    for (RenderSettings* s : settings) Add(*s);
}

// Components may outlive the world. With world_ cleared, a later world can take them in, which Add
// would otherwise refuse.
RenderWorld::~RenderWorld() {
    for (Camera* c : cameras_) c->world_ = nullptr;
    for (MeshRenderer* r : renderers_) r->world_ = nullptr;
    for (ParticleBurst* b : bursts_) b->world_ = nullptr;
    for (RenderSettings* s : settings_) s->world_ = nullptr;
}

void RenderWorld::Add(Camera& camera) { AddOrdered(cameras_, camera); }
void RenderWorld::Remove(Camera& camera) { RemoveOrdered(cameras_, camera); }
void RenderWorld::Add(RenderSettings& settings) { AddOrdered(settings_, settings); }
void RenderWorld::Remove(RenderSettings& settings) { RemoveOrdered(settings_, settings); }

// Renderers come and go by the thousand with a level: swap with the last instead of shifting.
template <class T>
void RenderWorld::AddUnordered(std::vector<T*>& list, T& item) {
    if (item.world_) return;
    item.world_ = this;
    item.slot_ = list.size();
    list.push_back(&item);
}

// Fills the gap with the last item in constant time: removing B from A, B, C, D moves D to slot 1
// and leaves A, D, C. The moved item's slot_ must be updated, or its own removal would hit the
// wrong place. If the item is itself the last, it is written over itself and popped.
template <class T>
void RenderWorld::RemoveUnordered(std::vector<T*>& list, T& item) {
    if (item.world_ != this) return;
    item.world_ = nullptr;
    T* last = list.back();
    list[item.slot_] = last;
    last->slot_ = item.slot_;
    list.pop_back();
}

void RenderWorld::Add(MeshRenderer& renderer) { AddUnordered(renderers_, renderer); }
void RenderWorld::Remove(MeshRenderer& renderer) { RemoveUnordered(renderers_, renderer); }
void RenderWorld::Add(ParticleBurst& burst) { AddUnordered(bursts_, burst); }
void RenderWorld::Remove(ParticleBurst& burst) { RemoveUnordered(bursts_, burst); }

}  // namespace engine
