#pragma once
#include "engine/core/Engine.h"

// Base of the scene-object services. The first T that comes into being registers itself, survives
// scene loads and names its object after T; a later duplicate removes itself at once.
template <typename T>
class MonoSingleton : public engine::Component {
public:
    // The registered T; created on a new object named after T when there is none.
    static T* Instance() {
        if (T* existing = _instance.get()) return existing;
        engine::Engine* engine = engine::Engine::Current();
        if (!engine) return nullptr;
        engine::Object* object = engine->scene().CreateObject(std::string(T::StaticTypeName()));
        object->AddComponent<T>();
        return _instance.get();
    }
    static bool HasInstance() { return static_cast<bool>(_instance); }

protected:
    void Awake() override { OnCreate(); }

    // The creation hook. Services that extend it call this first and stop when IsDuplicate().
    virtual void OnCreate() {
        if (_instance) {
            scene().DestroyImmediate(this);
            return;
        }
        _instance = handleAs<T>();
        gameObject().MarkSurviveSceneLoad();
        gameObject().SetName(std::string(TypeName()));
    }
    bool IsDuplicate() const { return destroyed(); }

    // The screen root replaces the rule: it takes over from an older instance.
    static void Register(T* instance) { _instance = instance->template handleAs<T>(); }
    static T* Registered() { return _instance.get(); }

private:
    static inline engine::Handle<T> _instance;
};
