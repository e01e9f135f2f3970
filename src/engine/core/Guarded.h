#pragma once
#include <functional>
#include <type_traits>
#include <utility>

#include "engine/core/Component.h"
#include "engine/core/Handle.h"

namespace engine {

// A call of `method` on `owner` that does nothing once the owner is destroyed or while it is not
// active and enabled, so a panel's callbacks can neither outlive it nor run while it is hidden.
// The owner is held by a weak handle; copies of the function call the same owner.
template <class Owner, class Class, class Result, class... Args>
requires std::is_base_of_v<Component, Owner> && std::is_base_of_v<Class, Owner> std::function<void(Args...)> Guarded(
    Owner* owner, Result (Class::*method)(Args...)) {
    Handle<Owner> target = owner ? owner->template handleAs<Owner>() : Handle<Owner>();
    return [target, method](Args... args) {
        Owner* live = target.get();
        if (live == nullptr || !live->isActiveAndEnabled()) return;
        (live->*method)(std::forward<Args>(args)...);
    };
}

}  // namespace engine
