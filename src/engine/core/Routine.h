#pragma once
#include <coroutine>
#include <exception>
#include <functional>
#include <memory>
#include <type_traits>
#include <utility>

#include "engine/core/AsyncOperation.h"

namespace engine {

class RoutineScheduler;

// What a suspended routine waits for; checked by the scheduler once per frame.
struct RoutineWait {
    enum class Kind { None, NextFrame, Seconds, Condition, Operation, Child };
    Kind kind = Kind::None;
    long long frame = 0;  // NextFrame: resume in a frame after this one
    double until = 0.0;  // Seconds: resume when game time reaches this
    std::function<bool()> condition;  // Condition: resume when true
    std::shared_ptr<AsyncOperation> operation;  // Operation: resume when done
};

// A cooperative routine: a C++20 coroutine that runs on an owner component (Component::StartRoutine)
// and suspends on the awaitables below. It may also await another Routine, which runs inline first.
class Routine {
public:
    struct promise_type {
        std::exception_ptr error;
        Routine get_return_object() { return Routine(std::coroutine_handle<promise_type>::from_promise(*this)); }
        std::suspend_always initial_suspend() noexcept { return {}; }
        std::suspend_always final_suspend() noexcept { return {}; }
        void return_void() noexcept {}
        void unhandled_exception() noexcept { error = std::current_exception(); }
    };
    using Handle = std::coroutine_handle<promise_type>;

    Routine() = default;
    explicit Routine(Handle h) : handle_(h) {}
    Routine(Routine&& other) noexcept : handle_(std::exchange(other.handle_, {})) {}
    Routine& operator=(Routine&& other) noexcept {
        if (this != &other) {
            reset();
            handle_ = std::exchange(other.handle_, {});
        }
        return *this;
    }
    Routine(const Routine&) = delete;
    Routine& operator=(const Routine&) = delete;
    ~Routine() { reset(); }

    [[nodiscard]] bool valid() const { return static_cast<bool>(handle_); }
    Handle release() { return std::exchange(handle_, {}); }

    // Awaiting a child routine: the scheduler runs it to its end before the parent goes on.
    struct ChildAwaiter {
        Handle child;
        [[nodiscard]] bool await_ready() const noexcept { return !child; }
        [[nodiscard]] bool await_suspend(std::coroutine_handle<> parent);
        void await_resume() const noexcept {}
    };
    ChildAwaiter operator co_await() && { return ChildAwaiter{release()}; }

private:
    void reset() {
        if (handle_) handle_.destroy();
        handle_ = {};
    }
    Handle handle_;
};

// Awaitables. Each records in the running routine what it waits for.
//
// g++ 12 destroys a temporary with a non-trivial destructor twice when it lives in the same
// full-expression as a co_await. So the awaitables below are trivially destructible: whatever they
// own (a condition, an operation) moves into the running routine's wait record when they are made.
struct NextFrame {
    [[nodiscard]] bool await_ready() const noexcept { return false; }
    void await_suspend(std::coroutine_handle<>) const;
    void await_resume() const noexcept {}
};

struct WaitSeconds {
    double seconds;
    [[nodiscard]] bool await_ready() const noexcept { return false; }
    void await_suspend(std::coroutine_handle<>) const;
    void await_resume() const noexcept {}
};

namespace detail {
RoutineWait* WaitSlot();
}  // namespace detail

struct WaitUntil {
    template <typename F>
    explicit WaitUntil(F&& condition) {
        if (RoutineWait* w = detail::WaitSlot()) {
            w->condition = std::function<bool()>(std::forward<F>(condition));
            slot_ = w;
        }
    }
    [[nodiscard]] bool await_ready() const { return !slot_ || !slot_->condition || slot_->condition(); }
    void await_suspend(std::coroutine_handle<>) const;
    void await_resume() const noexcept {}

private:
    RoutineWait* slot_ = nullptr;
};

struct WaitFor {
    template <typename T>
    explicit WaitFor(const std::shared_ptr<T>& operation) : operation_(operation.get()) {
        if (RoutineWait* w = detail::WaitSlot()) w->operation = operation;
    }
    [[nodiscard]] bool await_ready() const { return !operation_ || operation_->IsDone(); }
    void await_suspend(std::coroutine_handle<>) const;
    void await_resume() const noexcept {}

private:
    AsyncOperation* operation_;
};

static_assert(std::is_trivially_destructible_v<WaitUntil> && std::is_trivially_destructible_v<WaitFor>);

}  // namespace engine
