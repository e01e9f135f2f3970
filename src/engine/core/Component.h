#pragma once
#include <cstdint>
#include <memory>
#include <string_view>
#include <type_traits>
#include <utility>

#include "engine/core/Handle.h"
#include "engine/core/Routine.h"

namespace engine {

class Object;
class Scene;
class Transform;

// Declares the registered type name of a component class. Put it in the public part of the class.
#define ENGINE_COMPONENT(Type)                                           \
    static constexpr std::string_view StaticTypeName() { return #Type; } \
    std::string_view TypeName() const override { return StaticTypeName(); }

// Asks the scene to keep the components of this type in a list of that name (Scene::Listed), for a
// system that must find a few of them among all objects (the UI's canvases and 3D labels). Put it in
// the public part next to ENGINE_COMPONENT; subclasses join their base's list.
#define ENGINE_LISTED_BY_SCENE(Type) \
    std::string_view SceneListName() const override { return #Type; }

// Behaviour attached to an object. The scene drives the lifecycle callbacks in one order:
// Awake (created) -> OnEnable (when enabled and active in the hierarchy) -> Start (once, before the
// first fixed update or update) -> FixedUpdate / Update / LateUpdate and trigger contacts ->
// OnDisable -> OnDestroy.
class Component {
public:
    // The per-frame calls a component type overrides. The scene calls only those: a level holds
    // hundreds of renderers and colliders that have none.
    enum Phase : uint8_t { kFixedUpdate = 1, kUpdate = 2, kLateUpdate = 4, kGui = 8, kAllPhases = 15 };
    static constexpr size_t kPhaseCount = 4;

    Component() = default;
    Component(const Component&) = delete;
    Component& operator=(const Component&) = delete;
    virtual ~Component();

    virtual std::string_view TypeName() const = 0;
    // The scene's list this type belongs to; empty for none (see ENGINE_LISTED_BY_SCENE).
    virtual std::string_view SceneListName() const { return {}; }

    Object& gameObject() const { return *object_; }
    Transform& transform() const;
    Scene& scene() const;

    [[nodiscard]] bool enabled() const { return enabled_; }
    void SetEnabled(bool enabled);
    // Enabled, on an object active in the hierarchy, and not destroyed.
    [[nodiscard]] bool isActiveAndEnabled() const { return live_; }
    [[nodiscard]] bool destroyed() const { return destroyed_; }
    // Destroy was asked for this component, its object or an ancestor; it goes at the end of the
    // frame and takes no more callbacks meanwhile.
    [[nodiscard]] bool beingDestroyed() const;

    Handle<Component> handle() const { return Handle<Component>::FromAnchor(anchor_, const_cast<Component*>(this)); }
    template <typename T>
    Handle<T> handleAs() {
        return Handle<T>::FromAnchor(anchor_, dynamic_cast<T*>(this));
    }

    // Starts a routine owned by this component; the first step runs at once. Routines stop when
    // the component is disabled, deactivated or destroyed. Ignored (and destroyed) when not live.
    void StartRoutine(Routine routine);
    void StopAllRoutines();
    size_t routineCount() const { return routineCount_; }

    // A new T that knows which per-frame calls its type overrides. A component made any other way gets
    // every call, which is always correct.
    template <class T, class... Args>
    static std::unique_ptr<T> Make(Args&&... args) {
        auto component = std::make_unique<T>(std::forward<Args>(args)...);
        component->phases_ = PhasesOf<T>();
        return component;
    }
    // The per-frame calls T overrides, itself or through a base between it and Component. An
    // override cannot be named from here unless it is public, so "not overridden" is: the name is
    // reachable and is still Component's own.
    template <class T>
    static constexpr uint8_t PhasesOf() {
        uint8_t phases = 0;
        if constexpr (!requires { requires std::is_same_v<decltype(&T::FixedUpdate), void (Component::*)()>; }) {
            phases |= kFixedUpdate;
        }
        if constexpr (!requires { requires std::is_same_v<decltype(&T::Update), void (Component::*)()>; }) {
            phases |= kUpdate;
        }
        if constexpr (!requires { requires std::is_same_v<decltype(&T::LateUpdate), void (Component::*)()>; }) {
            phases |= kLateUpdate;
        }
        if constexpr (!requires { requires std::is_same_v<decltype(&T::OnGUI), void (Component::*)()>; }) {
            phases |= kGui;
        }
        return phases;
    }
    bool HasPhase(Phase phase) const { return (phases_ & phase) != 0; }

    // Called on a fresh copy of a live component (same type, declared fields already copied) to take
    // over what code added to the original that content cannot say, such as click handlers.
    virtual void CopyCodeStateFrom(const Component& original) { (void)original; }

protected:
    virtual void Awake() {}
    virtual void OnEnable() {}
    virtual void Start() {}
    virtual void FixedUpdate() {}
    virtual void Update() {}
    virtual void LateUpdate() {}
    // Another collider started touching one of this object's colliders during a fixed step.
    virtual void OnTriggerEnter(Component& otherCollider) { (void)otherCollider; }
    // Immediate-mode GUI pass, once per drawn frame.
    virtual void OnGUI() {}
    virtual void OnDisable() {}
    virtual void OnDestroy() {}

private:
    friend class Object;
    friend class Scene;
    friend class RoutineScheduler;
    friend struct ComponentCalls;

    Object* object_ = nullptr;
    std::shared_ptr<Anchor> anchor_ = std::make_shared<Anchor>();
    bool enabled_ = true;
    bool awoken_ = false;
    bool started_ = false;
    bool live_ = false;
    bool destroyed_ = false;
    bool pendingDestroy_ = false;
    bool startQueued_ = false;
    size_t phaseSlots_[kPhaseCount] = {};  // where it sits in the scene's list of each phase it has
    static constexpr size_t kNotListed = SIZE_MAX;
    size_t listSlot_ = kNotListed;  // where it sits in the scene's list of its type (Scene::Listed)
    size_t routineCount_ = 0;
    uint8_t phases_ = kAllPhases;
};

}  // namespace engine
