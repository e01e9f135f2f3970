#pragma once
#include <any>
#include <functional>
#include <memory>
#include <type_traits>
#include <utility>

#include "engine/core/Component.h"
#include "engine/core/Handle.h"

// A callback of the event bus: it takes the untyped payload (empty when the event has none). It knows
// what it was made from, so the bus can find "the same method bound to the same object" again: two
// actions bound to one method of one object are equal; an action made from any other function equals
// only its own copies.
class EventAction {
public:
    using Function = std::function<void(const std::any&)>;

    EventAction() = default;
    explicit EventAction(Function function) : function_(std::move(function)), method_(std::make_shared<char>()) {}

    // `method` of `owner`. A component owner is held weakly: once it is destroyed the call does nothing.
    template <class Owner>
    static EventAction Bind(Owner* owner, void (Owner::*method)(const std::any&)) {
        using Method = void (Owner::*)(const std::any&);
        EventAction action;
        if constexpr (std::is_base_of_v<engine::Component, Owner>) {
            engine::Handle<Owner> target = owner->template handleAs<Owner>();
            action.function_ = [target, method](const std::any& payload) {
                if (Owner* live = target.get()) (live->*method)(payload);
            };
        } else {
            action.function_ = [owner, method](const std::any& payload) { (owner->*method)(payload); };
        }
        action.owner_ = owner;
        action.method_ = std::make_shared<Method>(method);
        action.sameMethod_ = [](const void* a, const void* b) {
            return *static_cast<const Method*>(a) == *static_cast<const Method*>(b);
        };
        return action;
    }

    void operator()(const std::any& payload) const {
        if (function_) function_(payload);
    }
    explicit operator bool() const { return static_cast<bool>(function_); }

    bool operator==(const EventAction& other) const {
        if (owner_ != other.owner_ || sameMethod_ != other.sameMethod_) return false;
        if (sameMethod_ == nullptr) return method_ == other.method_;
        return sameMethod_(method_.get(), other.method_.get());
    }

private:
    Function function_;
    const void* owner_ = nullptr;  // compared, never followed
    std::shared_ptr<const void> method_;  // the bound method, or a token shared by copies
    bool (*sameMethod_)(const void*, const void*) = nullptr;
};
