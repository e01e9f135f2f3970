#pragma once
#include <optional>
#include <tuple>
#include <type_traits>
#include <unordered_map>
#include <vector>

#include "engine/core/Component.h"
#include "engine/core/Handle.h"
#include "engine/core/Object.h"
#include "engine/json/Field.h"

namespace engine {

// Which object and component of a copied tree each original became, so that the copy's references
// into the original tree can be pointed at the copy. References that lead outside stay as they are.
class CopyMap {
public:
    void Add(const Object& original, Object& copy) { objects_[&original] = &copy; }
    void Add(const Component& original, Component& copy) { components_[&original] = &copy; }

    Object* CopyOf(const Object& original) const {
        const auto it = objects_.find(&original);
        return it == objects_.end() ? nullptr : it->second;
    }
    Component* CopyOf(const Component& original) const {
        const auto it = components_.find(&original);
        return it == components_.end() ? nullptr : it->second;
    }

    // Points every handle in `value` (a field of a copied component: a handle, or lists, optionals
    // and records holding some) that leads into the original tree at the copy.
    template <class V>
    void Remap(V& value) const {
        if constexpr (IsHandle<V>::value) {
            RemapHandle(value);
        } else if constexpr (IsVector<V>::value) {
            for (auto&& item : value) Remap(item);
        } else if constexpr (IsOptional<V>::value) {
            if (value) Remap(*value);
        } else if constexpr (json::HasFields<V>) {
            std::apply([&](const auto&... field) { (Remap(value.*field.member), ...); }, V::Fields().items);
        }
    }

private:
    template <class V>
    struct IsHandle : std::false_type {};
    template <class T>
    struct IsHandle<Handle<T>> : std::true_type {};
    template <class V>
    struct IsVector : std::false_type {};
    template <class X, class A>
    struct IsVector<std::vector<X, A>> : std::true_type {};
    template <class V>
    struct IsOptional : std::false_type {};
    template <class X>
    struct IsOptional<std::optional<X>> : std::true_type {};

    template <class T>
    void RemapHandle(Handle<T>& handle) const {
        T* target = handle.get();
        if (!target) return;
        if constexpr (std::is_same_v<T, Object>) {
            if (Object* copy = CopyOf(*target)) handle = copy->handle();
        } else {
            const Component* original = dynamic_cast<const Component*>(target);
            Component* copy = original ? CopyOf(*original) : nullptr;
            if (copy) handle = copy->handleAs<T>();
        }
    }

    std::unordered_map<const Object*, Object*> objects_;
    std::unordered_map<const Component*, Component*> components_;
};

}  // namespace engine
