#pragma once
#include <exception>
#include <functional>
#include <string>
#include <utility>
#include <vector>

#include "engine/core/Log.h"

namespace engine {

// A list of handlers run in the order they were added.
template <class... Args>
class UiEvent {
public:
    using Handler = std::function<void(Args...)>;

    void AddListener(Handler handler) {
        if (handler) handlers_.push_back(std::move(handler));
    }
    void RemoveAllListeners() { handlers_.clear(); }
    size_t listenerCount() const { return handlers_.size(); }

    // Runs a copy of the list: a handler may change the list or destroy the widget that owns it.
    // A failing handler is logged and the others still run.
    void Invoke(Args... args) const {
        const std::vector<Handler> handlers = handlers_;
        for (const Handler& handler : handlers) {
            try {
                handler(args...);
            } catch (const std::exception& e) {
                Log::Error(std::string("UI handler failed: ") + e.what());
            } catch (...) {
                Log::Error("UI handler failed");
            }
        }
    }

private:
    std::vector<Handler> handlers_;
};

}  // namespace engine
