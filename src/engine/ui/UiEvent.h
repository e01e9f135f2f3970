#pragma once
#include <exception>
#include <functional>
#include <string>
#include <utility>
#include <vector>

#include "engine/core/Guarded.h"
#include "engine/core/Handle.h"
#include "engine/core/Log.h"

namespace engine {

// A list of handlers run in the order they were added. Copies keep every handler, guarded ones
// still calling their original owner.
template <class... Args>
class UiEvent {
public:
    using Handler = std::function<void(Args...)>;

    void AddListener(Handler handler) {
        if (handler) listeners_.push_back({std::move(handler), false, {}});
    }
    // `method` of `owner`, called only while the owner exists and is active and enabled:
    // `button->onClick.AddListener(this, &Panel::OnStartBtn)`.
    template <class Owner, class Method>
    void AddListener(Owner* owner, Method method) {
        // Panels come and go while a widget stays: their dead entries go before the list grows.
        std::erase_if(listeners_, [](const Listener& l) { return l.guarded && !l.owner; });
        Handle<Component> handle = owner ? owner->handle() : Handle<Component>();
        listeners_.push_back({Guarded(owner, method), true, std::move(handle)});
    }
    void RemoveAllListeners() { listeners_.clear(); }
    size_t listenerCount() const { return listeners_.size(); }

    // Runs a copy of the list: a handler may change the list or destroy the widget that owns it.
    // A failing handler is logged and the others still run.
    void Invoke(Args... args) const {
        const std::vector<Listener> listeners = listeners_;
        for (const Listener& listener : listeners) {
            try {
                listener.handler(args...);
            } catch (const std::exception& e) {
                Log::Error(std::string("UI handler failed: ") + e.what());
            } catch (...) {
                Log::Error("UI handler failed");
            }
        }
    }

private:
    struct Listener {
        Handler handler;
        bool guarded;  // bound to `owner`: dropped once the owner is destroyed
        Handle<Component> owner;
    };

    std::vector<Listener> listeners_;
};

}  // namespace engine
