#pragma once
#include <memory>
#include <type_traits>

namespace engine {

class Object;
class Component;

// Shared between an object or component and every handle to it; cleared when the target is destroyed.
struct Anchor {
    Object* object = nullptr;
    Component* component = nullptr;
};

// A weak handle: reads empty once its target is destroyed. The only way to keep a reference
// to an object or component across frames.
template <typename T>
class Handle {
public:
    Handle() = default;
    Handle(std::nullptr_t) {}

    T* get() const {
        if (!anchor_) return nullptr;
        if constexpr (std::is_same_v<std::remove_const_t<T>, Object>) {
            return anchor_->object;
        } else {
            return anchor_->component ? static_cast<T*>(target_) : nullptr;
        }
    }
    T* operator->() const { return get(); }
    T& operator*() const { return *get(); }
    explicit operator bool() const { return get() != nullptr; }
    [[nodiscard]] bool operator==(const Handle& other) const { return get() == other.get(); }
    void reset() {
        anchor_.reset();
        target_ = nullptr;
    }

    // Built by Object::handle() and Component::handle<T>().
    static Handle FromAnchor(std::shared_ptr<Anchor> anchor, T* target) {
        Handle h;
        h.anchor_ = std::move(anchor);
        h.target_ = target;
        return h;
    }

private:
    std::shared_ptr<Anchor> anchor_;
    T* target_ = nullptr;
};

}  // namespace engine
