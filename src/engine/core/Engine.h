#pragma once
#include <memory>
#include <type_traits>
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
        SetSystemKey(KeyOf<T>(), system.get());
        systems_.push_back(std::move(system));
        return ref;
    }
    // Adds a system made elsewhere, found by its own type and by the interface it implements
    // (a backend adds its Platform so game code finds it as GetSystem<Platform>()).
    template <typename Interface, typename T>
    T& AddSystemAs(std::unique_ptr<T> system) {
        static_assert(std::is_base_of_v<Interface, T> && std::is_base_of_v<FrameSystem, Interface>);
        T& ref = *system;
        SetSystemKey(KeyOf<T>(), system.get());
        SetSystemKey(KeyOf<Interface>(), static_cast<Interface*>(system.get()));
        systems_.push_back(std::move(system));
        return ref;
    }
    // Called many times a frame (the main camera, the physics, the resources): a short list walked by
    // a per-type address, no hashing of type names.
    template <typename T>
    T* GetSystem() const {
        const void* key = KeyOf<T>();
        for (const SystemKey& entry : systemsByType_) {
            if (entry.key == key) return static_cast<T*>(entry.system);
        }
        return nullptr;
    }

    // Runs one frame of frameSeconds of game time.
    void RunFrame(double frameSeconds);
    [[nodiscard]] bool inFrame() const { return inFrame_; }

private:
    // One address per type for the whole program: a system's key.
    template <typename T>
    struct TypeTag {
        static constexpr char tag = 0;
    };
    template <typename T>
    static const void* KeyOf() {
        return &TypeTag<T>::tag;
    }
    struct SystemKey {
        const void* key;
        FrameSystem* system;
    };
    // Adding a system of a type that has one replaces it in the lookup.
    void SetSystemKey(const void* key, FrameSystem* system);
    void FixedSteps(double frameSeconds);

    TimeState time_;
    Random random_;
    std::unique_ptr<Scene> scene_;
    std::vector<std::unique_ptr<FrameSystem>> systems_;
    std::vector<SystemKey> systemsByType_;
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
