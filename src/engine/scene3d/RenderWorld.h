#pragma once
#include <cstddef>
#include <vector>

#include "engine/core/FrameSystem.h"

namespace engine {

class Camera;
class Light;
class MeshRenderer;
class ParticleBurst;
class RenderSettings;
class Scene;

// The live cameras, mesh renderers, particle bursts and render settings of the current engine, kept up to date by
// the components themselves, so the main camera and the draw list need no walk of the scene.
// A world added after them finds them in the scene.
class RenderWorld : public FrameSystem {
public:
    explicit RenderWorld(Scene& scene);
    ~RenderWorld() override;

    // Cameras and settings in the order they became live; renderers and bursts in no particular order.
    const std::vector<Camera*>& cameras() const { return cameras_; }
    const std::vector<MeshRenderer*>& renderers() const { return renderers_; }
    const std::vector<ParticleBurst*>& particleBursts() const { return bursts_; }
    // The first live render settings, or none.
    RenderSettings* settings() const { return settings_.empty() ? nullptr : settings_.front(); }

private:
    friend class Camera;
    friend class MeshRenderer;
    friend class ParticleBurst;
    friend class RenderSettings;

    void Add(Camera& camera);
    void Remove(Camera& camera);
    void Add(MeshRenderer& renderer);
    void Remove(MeshRenderer& renderer);
    void Add(ParticleBurst& burst);
    void Remove(ParticleBurst& burst);
    void Add(RenderSettings& settings);
    void Remove(RenderSettings& settings);
    template <class T>
    void AddOrdered(std::vector<T*>& list, T& item);
    template <class T>
    void RemoveOrdered(std::vector<T*>& list, T& item);
    template <class T>
    void AddUnordered(std::vector<T*>& list, T& item);
    template <class T>
    void RemoveUnordered(std::vector<T*>& list, T& item);

    std::vector<Camera*> cameras_;
    std::vector<MeshRenderer*> renderers_;
    std::vector<ParticleBurst*> bursts_;
    std::vector<RenderSettings*> settings_;
};

}  // namespace engine
