#pragma once
#include <typeinfo>

#include "engine/core/Object.h"

namespace engine {

// The first live component of exactly type T on the object (not one derived from it), or none. A
// type comparison instead of a cast per component: for the leaf types that layout looks up on every
// child each frame (RectTransform, LayoutElement, ContentSizeFitter).
template <class T>
T* ExactComponent(const Object& object) {
    T* found = nullptr;
    object.ForEachComponent([&found](Component& c) {
        if (!found && typeid(c) == typeid(T)) found = static_cast<T*>(&c);
    });
    return found;
}

}  // namespace engine
