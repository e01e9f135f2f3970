#pragma once
#include <memory>
#include <type_traits>
#include <typeindex>
#include <unordered_map>
#include <vector>

#include "engine/core/Component.h"
#include "engine/core/FrameSystem.h"
#include "engine/core/Log.h"
#include "engine/core/Object.h"
#include "engine/core/Random.h"
#include "engine/core/Scene.h"
#include "engine/core/Time.h"

namespace engine {

// Owns the scene, the clock, the shared random source and the frame systems, and runs frames:
// 1 input, 2 fixed steps (game time advances first), 3 updates, 4 routines, 5 late updates,
// 6 draw, 7 end-of-frame destruction. One engine is current at a time.
class Engine {
public:
    Engine();
    Engine(const Engine&) = delete;
    Engine& operator=(const Engine&) = delete;
    ~Engine();

    static Engine* Current();

    Scene& scene() { return *scene_; }
    const TimeState& time() const { return time_; }
    Random& random() { return random_; }
    void SetFixedDeltaTime(float seconds) { time_.fixedDeltaTime = seconds; }

    // Systems are owned by the engine and found by type.
    template <typename T, typename... Args>
    T& AddSystem(Args&&... args) {
        auto system = std::make_unique<T>(std::forward<Args>(args)...);
        T& ref = *system;
        systemsByType_[std::type_index(typeid(T))] = system.get();
        systems_.push_back(std::move(system));
        return ref;
    }
    // Adds a system made elsewhere, found by its own type and by the interface it implements
    // (a backend adds its Platform so game code finds it as GetSystem<Platform>()).
    template <typename Interface, typename T>
    T& AddSystemAs(std::unique_ptr<T> system) {
        static_assert(std::is_base_of_v<Interface, T> && std::is_base_of_v<FrameSystem, Interface>);
        T& ref = *system;
        systemsByType_[std::type_index(typeid(T))] = system.get();
        systemsByType_[std::type_index(typeid(Interface))] = static_cast<Interface*>(system.get());
        systems_.push_back(std::move(system));
        return ref;
    }
    template <typename T>
    T* GetSystem() const {
        auto it = systemsByType_.find(std::type_index(typeid(T)));
        return it == systemsByType_.end() ? nullptr : static_cast<T*>(it->second);
    }

    // Runs one frame of frameSeconds of game time.
    void RunFrame(double frameSeconds);
    [[nodiscard]] bool inFrame() const { return inFrame_; }

private:
    void FixedSteps(double frameSeconds);

    TimeState time_;
    Random random_;
    std::unique_ptr<Scene> scene_;
    std::vector<std::unique_ptr<FrameSystem>> systems_;
    std::unordered_map<std::type_index, FrameSystem*> systemsByType_;
    double fixedAccumulator_ = 0.0;
    bool inFrame_ = false;
    Engine* previous_ = nullptr;
};

// The system T of the current engine; none without a current engine or without that system.
template <class T>
T* Current() {
    Engine* engine = Engine::Current();
    return engine ? engine->GetSystem<T>() : nullptr;
}

}  // namespace engine
