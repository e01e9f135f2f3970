#pragma once
#include <functional>
#include <utility>
#include <vector>

// An SDK event: handlers are added and never removed, and run in the order they were added.
template <class... Args>
class SdkEvent {
public:
    using Handler = std::function<void(Args...)>;

    void Add(Handler handler) {
        if (handler) handlers_.push_back(std::move(handler));
    }
    // Runs a copy of the list, so a handler may add another.
    void Raise(Args... args) const {
        const std::vector<Handler> handlers = handlers_;
        for (const Handler& handler : handlers) handler(args...);
    }
    [[nodiscard]] size_t handlerCount() const { return handlers_.size(); }

private:
    std::vector<Handler> handlers_;
};
