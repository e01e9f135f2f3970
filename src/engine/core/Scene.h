#pragma once
#include <cstdint>
#include <memory>
#include <span>
#include <string>
#include <string_view>
#include <vector>

#include "engine/core/Component.h"
#include "engine/core/Handle.h"
#include "engine/core/RoutineScheduler.h"

namespace engine {

class Object;
class Component;

// Where scenes come from (the content loader): builds the objects of a scene by its name.
class SceneSource {
public:
    virtual ~SceneSource() = default;
    [[nodiscard]] virtual bool HasScene(std::string_view name) const = 0;
    [[nodiscard]] virtual bool BuildScene(class Scene& scene, std::string_view name) = 0;
};

// Owns every object. Drives the lifecycle callbacks, keeps for each per-frame call the live components
// that override it in the order they became live, and destroys objects at the end of the frame or at
// once.
class Scene {
public:
    Scene();
    Scene(const Scene&) = delete;
    Scene& operator=(const Scene&) = delete;
    ~Scene();

    // A new active object, the last child of parent (or the last root).
    Object* CreateObject(std::string name, Object* parent = nullptr);
    size_t rootCount() const { return roots_.size(); }
    Object* root(size_t index) const;
    // Path from a root: "UIRoot/MainUI/StartBtn", with "Name#K" and "**" as for Object::Find.
    Object* Find(std::string_view path) const;

    // Destroy at the end of the frame (default) or at once; children and components go with it.
    void Destroy(Object* object);
    void DestroyImmediate(Object* object);
    void Destroy(Component* component);
    void DestroyImmediate(Component* component);

    // Loads a scene by name: every root not marked to survive is destroyed, then the scene's
    // objects are created. An unknown name changes nothing and returns false.
    void SetSceneSource(SceneSource* source) { source_ = source; }
    [[nodiscard]] bool LoadScene(std::string_view name);
    const std::string& sceneName() const { return sceneName_; }

    // Runs Awake and then OnEnable for every component of a freshly built tree that has not
    // been woken yet (the content loader attaches components first and sets their fields).
    void AwakeTree(Object& root);
    // Whether the object lies in a tree being woken right now: a callback there that activates an
    // object of the same tree wakes that object's components at once, so they are live when
    // SetActive returns (its fields are read by then).
    [[nodiscard]] bool InTreeBeingWoken(const Object& object) const;

    RoutineScheduler& routines() { return routines_; }

    // Counts transform changes: each change takes the next stamp (Transform::changeStamp).
    uint64_t NextTransformStamp() { return ++transformClock_; }
    uint64_t transformClock() const { return transformClock_; }

    // The components of the list of that name (see ENGINE_LISTED_BY_SCENE) that are attached and not
    // destroyed, in no particular order; live or not. Valid until listVersion() changes.
    std::span<Component* const> Listed(std::string_view listName) const;
    template <typename T>
    std::span<Component* const> Listed() const {
        return Listed(T::StaticTypeName());
    }
    // Changes whenever a listed component is attached or destroyed.
    uint64_t listVersion() const { return listVersion_; }
    // Changes whenever an object moves in the hierarchy: a new parent or a new place among its
    // siblings. Creating and destroying objects keep the order of the others.
    uint64_t hierarchyVersion() const { return hierarchyVersion_; }
    // Expires with the scene: a cache keyed on the versions above keeps it to tell this scene from a
    // later one at the same address.
    std::weak_ptr<const void> identity() const { return identity_; }

    // Frame phases, called by the engine loop in this order.
    void RunPendingStarts();
    void FixedUpdate();
    void Update();
    void LateUpdate();
    void DrawGUI();
    void EndOfFrame();

    size_t liveComponentCount() const { return liveCount_; }

private:
    friend class Object;
    friend class Component;

    void RefreshLiveness(Component& c);
    void SetLive(Component& c, bool live);
    void Awaken(Component& c);
    void DestroyTree(Object& object);
    void MarkDestroyed(Component& c);
    void List(Component& c);
    void Unlist(Component& c);
    void CollectGarbage();
    std::unique_ptr<Object> Detach(Object& object);
    template <typename Fn>
    void ForEachLive(Fn&& fn, const char* phase, Component::Phase bit);

    // The live components that override one per-frame call; a component that stops being live leaves
    // a hole, closed between frames. Most of a level's components (renderers, colliders) are in none.
    struct PhaseList {
        std::vector<Component*> components;
        size_t holes = 0;
    };

    struct NamedList {
        std::string_view name;
        std::vector<Component*> components;
    };
    NamedList* FindList(std::string_view name);

    std::vector<std::unique_ptr<Object>> roots_;
    std::vector<NamedList> lists_;
    uint64_t listVersion_ = 0;
    uint64_t hierarchyVersion_ = 0;
    std::shared_ptr<const char> identity_ = std::make_shared<const char>();
    PhaseList phaseLists_[Component::kPhaseCount];  // by the position of the phase's bit
    size_t liveCount_ = 0;
    std::vector<Component*> startQueue_;
    std::vector<Handle<Object>> pendingObjects_;
    std::vector<Handle<Component>> pendingComponents_;
    std::vector<std::unique_ptr<Object>> deadObjects_;
    std::vector<Handle<Object>> objectsWithDeadComponents_;
    RoutineScheduler routines_;
    SceneSource* source_ = nullptr;
    std::string sceneName_;
    bool tearingDown_ = false;
    std::vector<Object*> waking_;  // roots of the trees AwakeTree is waking, innermost last
    uint64_t transformClock_ = 0;
};

}  // namespace engine
