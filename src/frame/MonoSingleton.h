#pragma once
#include <string>

#include "engine/core/Engine.h"

// What happens when a second T comes into being while one is registered.
enum class SingletonRule {
    // The newcomer removes itself at once (its object stays); the registered one is untouched.
    FirstStays,
    // The registered one's object is destroyed at once and the newcomer takes its place.
    NewestReplaces,
};

// Base of the scene-object services. The instance that is kept registers itself, survives scene loads
// and names its object after its type, and only then runs the service's OnSingletonCreated. The base
// owns Awake and OnDestroy, so a duplicate that removes itself never reaches the service's own code.
template <typename T, SingletonRule Rule = SingletonRule::FirstStays>
class MonoSingleton : public engine::Component {
public:
    // The registered T; created on a new object named after T when there is none (none without an engine).
    static T* Instance() {
        if (T* existing = _instance.get()) return existing;
        engine::Engine* engine = engine::Engine::Current();
        if (!engine) return nullptr;
        engine::Object* object = engine->scene().CreateObject(std::string(T::StaticTypeName()));
        object->AddComponent<T>();
        return _instance.get();
    }
    // The registered T, or none; never creates one.
    static T* Existing() { return _instance.get(); }

protected:
    // The service's own creation work, run once on the instance that is kept.
    virtual void OnSingletonCreated() {}
    // The kept instance is being destroyed (never called on a duplicate).
    virtual void OnSingletonDestroyed() {}

    void Awake() final {
        if (T* registered = _instance.get(); registered && registered != this) {
            if constexpr (Rule == SingletonRule::FirstStays) {
                scene().DestroyImmediate(this);
                return;
            } else {
                scene().DestroyImmediate(&registered->gameObject());
            }
        }
        _instance = handleAs<T>();
        _kept = true;
        gameObject().MarkSurviveSceneLoad();
        gameObject().SetName(std::string(TypeName()));
        OnSingletonCreated();
    }
    void OnDestroy() final {
        if (_kept) OnSingletonDestroyed();
    }

private:
    bool _kept = false;
    static inline engine::Handle<T> _instance;
};
