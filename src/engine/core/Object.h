#pragma once
#include <memory>
#include <string>
#include <string_view>
#include <type_traits>
#include <utility>
#include <vector>

#include "engine/core/Component.h"
#include "engine/core/Handle.h"
#include "engine/core/Transform.h"

namespace engine {

class Scene;

// A scene object: name, transform, ordered children, active flag and components. Owned by its
// parent (or by the scene as a root); everything else refers to it through Handle<Object>.
class Object {
public:
    Object(Scene& scene, std::string name);
    Object(const Object&) = delete;
    Object& operator=(const Object&) = delete;
    ~Object();

    const std::string& name() const { return name_; }
    void SetName(std::string name) { name_ = std::move(name); }
    Transform& transform() { return transform_; }
    const Transform& transform() const { return transform_; }
    Scene& scene() const { return *scene_; }
    Handle<Object> handle() const { return Handle<Object>::FromAnchor(anchor_, const_cast<Object*>(this)); }

    // Hierarchy
    Object* parent() const { return parent_; }
    size_t childCount() const { return children_.size(); }
    Object* child(size_t index) const { return index < children_.size() ? children_[index].get() : nullptr; }
    // Keeps the world position, rotation and scale unless worldPositionStays is false. Null makes a root.
    void SetParent(Object* newParent, bool worldPositionStays = true);
    size_t siblingIndex() const;
    void SetSiblingIndex(size_t index);
    void SetAsLastSibling();
    void SetAsFirstSibling() { SetSiblingIndex(0); }
    // Path of child names below this object: "State/0", "Name#2" (third of that name), "**" (any depth).
    Object* Find(std::string_view path) const;
    // Path from the root, for messages.
    std::string path() const;

    // Activation
    [[nodiscard]] bool activeSelf() const { return activeSelf_; }
    [[nodiscard]] bool activeInHierarchy() const { return activeInHierarchy_; }
    void SetActive(bool active);

    // Survives loading another scene (roots only; a child survives with its root).
    void MarkSurviveSceneLoad() { surviveSceneLoad_ = true; }
    [[nodiscard]] bool survivesSceneLoad() const { return surviveSceneLoad_; }
    [[nodiscard]] bool destroyed() const { return destroyed_; }
    [[nodiscard]] bool pendingDestroy() const { return pendingDestroy_; }

    // Components
    template <typename T, typename... Args>
    T* AddComponent(Args&&... args) {
        static_assert(std::is_base_of_v<Component, T>);
        auto component = Component::Make<T>(std::forward<Args>(args)...);
        T* raw = component.get();
        Attach(std::move(component));
        return raw;
    }
    // Attaches a component made elsewhere (the content loader); Awake/OnEnable run as for AddComponent.
    Component* Attach(std::unique_ptr<Component> component, bool runAwake = true);

    template <typename T>
    T* GetComponent() const {
        for (const auto& c : components_) {
            if (c->destroyed_) continue;
            if (auto* t = dynamic_cast<T*>(c.get())) return t;
        }
        return nullptr;
    }
    template <typename T>
    std::vector<T*> GetComponents() const {
        std::vector<T*> out;
        for (const auto& c : components_) {
            if (c->destroyed_) continue;
            if (auto* t = dynamic_cast<T*>(c.get())) out.push_back(t);
        }
        return out;
    }
    // Depth first, this object included; inactive objects only when includeInactive.
    template <typename T>
    T* GetComponentInChildren(bool includeInactive = false) const {
        if (!includeInactive && !activeInHierarchy_) return nullptr;
        if (T* t = GetComponent<T>()) return t;
        for (const auto& c : children_) {
            if (T* t = c->GetComponentInChildren<T>(includeInactive)) return t;
        }
        return nullptr;
    }
    template <typename T>
    void GetComponentsInChildren(std::vector<T*>& out, bool includeInactive = false) const {
        if (!includeInactive && !activeInHierarchy_) return;
        for (T* t : GetComponents<T>()) out.push_back(t);
        for (const auto& c : children_) c->GetComponentsInChildren<T>(out, includeInactive);
    }
    Component* GetComponent(std::string_view typeName) const;
    // Components in order, without those destroyed this frame.
    std::vector<Component*> components() const {
        std::vector<Component*> out;
        out.reserve(components_.size());
        for (const auto& c : components_) {
            if (!c->destroyed_) out.push_back(c.get());
        }
        return out;
    }
    // Calls fn(Component&) for each component not destroyed, in order, without building a list (hot
    // walks such as the UI's). fn must not add or remove components of this object.
    template <typename Fn>
    void ForEachComponent(Fn&& fn) const {
        for (const auto& c : components_) {
            if (!c->destroyed_) fn(*c);
        }
    }

    // Sends a trigger contact to every live component of this object.
    void SendTriggerEnter(Component& otherCollider);

private:
    friend class Scene;
    friend class Component;

    void RefreshActive(bool parentActive);
    void UpdateComponentLiveness();

    Scene* scene_;
    std::string name_;
    Transform transform_;
    std::shared_ptr<Anchor> anchor_ = std::make_shared<Anchor>();
    Object* parent_ = nullptr;
    std::vector<std::unique_ptr<Object>> children_;
    std::vector<std::unique_ptr<Component>> components_;
    bool activeSelf_ = true;
    bool activeInHierarchy_ = true;
    bool surviveSceneLoad_ = false;
    bool destroyed_ = false;
    bool pendingDestroy_ = false;
};

}  // namespace engine
