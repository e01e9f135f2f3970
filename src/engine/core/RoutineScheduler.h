#pragma once
#include <coroutine>
#include <memory>
#include <vector>

#include "engine/core/Routine.h"

namespace engine {

class Component;

// Runs every routine of the scene. A routine belongs to an owner component; stopping the owner's
// routines destroys their coroutine frames (children first), which cancels what they await.
class RoutineScheduler {
public:
    RoutineScheduler() = default;
    RoutineScheduler(const RoutineScheduler&) = delete;
    RoutineScheduler& operator=(const RoutineScheduler&) = delete;
    ~RoutineScheduler();

    // Runs the routine at once up to its first suspension. Returns false if it already ended.
    [[nodiscard]] bool Start(Component& owner, Routine routine);
    void StopAll(const Component& owner);
    // The frame number and game time of the frame being run; set before its fixed steps.
    void SetClock(long long frame, double time);
    // Frame step 4: resume every routine whose wait is over.
    void ResumeReady();
    size_t Count() const;

    // Used by the awaitables of the routine that is running now.
    static RoutineWait* CurrentWait();
    static void PushChild(Routine::Handle child);
    static long long CurrentFrame();
    static double CurrentTime();

private:
    struct Entry {
        Component* owner = nullptr;
        std::vector<std::coroutine_handle<>> stack;  // root first, innermost child last
        RoutineWait wait;
        bool running = false;
        bool cancelled = false;
    };
    [[nodiscard]] bool Ready(const Entry& e, long long frame, double time) const;
    void Step(Entry& e);
    static void DestroyFrames(Entry& e);

    std::vector<std::unique_ptr<Entry>> entries_;
    long long frame_ = 0;
    double time_ = 0.0;
};

}  // namespace engine
