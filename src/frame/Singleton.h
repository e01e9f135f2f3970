#pragma once
#include <memory>
#include <mutex>

// Base of the plain services (the server endpoint groups, the analytics log): one T for the run,
// created on first use under a lock.
template <typename T>
class Singleton {
public:
    static T& Instance() {
        if (!instance) {
            std::lock_guard<std::mutex> guard(lockObj);
            if (!instance) instance.reset(new T());
        }
        return *instance;
    }

protected:
    Singleton() = default;

private:
    static inline std::mutex lockObj;
    static inline std::unique_ptr<T> instance;
};
