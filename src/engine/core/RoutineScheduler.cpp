/*
 * Runs coroutines step by step, each as an entry with a stack of frames whose top is the innermost
 * child. Step points the shared Running record at the entry and resumes the top frame, and the
 * awaitables write through that record what to wait for. ResumeReady later steps the entries whose
 * wait is over, judged by the frame and time last given to SetClock. An entry counts once in its
 * owner's routineCount_, and its owner is cleared when that count is taken back.
 */
#include "engine/core/RoutineScheduler.h"

#include <algorithm>
#include <fmt/format.h>

#include "engine/core/Component.h"
#include "engine/core/Log.h"
#include "engine/core/Object.h"

namespace engine {

namespace {
// The routine being stepped right now; awaitables write their wait into it. One thread only.
struct Running {
    RoutineWait* wait = nullptr;
    std::vector<std::coroutine_handle<>>* stack = nullptr;
    long long frame = 0;
    double time = 0.0;
};
Running& running() {
    static Running r;
    return r;
}

// Game times are sums of frame times: compare with a small tolerance so that 0.05 s at 60 fps
// wakes on frame 3, not 4.
constexpr double kTimeEpsilon = 1e-6;
}  // namespace

bool Routine::ChildAwaiter::await_suspend(std::coroutine_handle<>) {
    // The scheduler's stack owns the child frame from here on, so the awaiter forgets it. The
    // parent stays suspended until Step has run the child to its end.
    RoutineScheduler::PushChild(child);
    child = {};
    return true;
}

void NextFrame::await_suspend(std::coroutine_handle<>) const {
    if (RoutineWait* w = RoutineScheduler::CurrentWait()) {
        w->kind = RoutineWait::Kind::NextFrame;
        w->frame = RoutineScheduler::CurrentFrame();
    }
}

void WaitSeconds::await_suspend(std::coroutine_handle<>) const {
    if (RoutineWait* w = RoutineScheduler::CurrentWait()) {
        w->kind = RoutineWait::Kind::Seconds;
        w->until = RoutineScheduler::CurrentTime() + seconds;
    }
}

RoutineWait* detail::WaitSlot() { return RoutineScheduler::CurrentWait(); }

void WaitUntil::await_suspend(std::coroutine_handle<>) const {
    if (RoutineWait* w = RoutineScheduler::CurrentWait()) w->kind = RoutineWait::Kind::Condition;
}

void WaitFor::await_suspend(std::coroutine_handle<>) const {
    if (RoutineWait* w = RoutineScheduler::CurrentWait()) w->kind = RoutineWait::Kind::Operation;
}

RoutineWait* RoutineScheduler::CurrentWait() { return running().wait; }
long long RoutineScheduler::CurrentFrame() { return running().frame; }
double RoutineScheduler::CurrentTime() { return running().time; }

void RoutineScheduler::PushChild(Routine::Handle child) {
    if (running().stack) running().stack->push_back(child);
    if (running().wait) running().wait->kind = RoutineWait::Kind::Child;
}

RoutineScheduler::~RoutineScheduler() {
    for (auto& e : entries_) DestroyFrames(*e);
}

void RoutineScheduler::DestroyFrames(Entry& e) {
    while (!e.stack.empty()) {
        e.stack.back().destroy();
        e.stack.pop_back();
    }
    // An operation still pending is cancelled with the routine that waited for it; the wait
    // record's shared pointer has kept it alive past the frames.
    if (e.wait.kind == RoutineWait::Kind::Operation && e.wait.operation && !e.wait.operation->IsDone()) {
        e.wait.operation->Cancel();
    }
    e.wait = RoutineWait{};
}

bool RoutineScheduler::Start(Component& owner, Routine routine) {
    Routine::Handle h = routine.release();
    if (!h) return false;
    auto entry = std::make_unique<Entry>();
    entry->owner = &owner;
    entry->stack.push_back(h);
    Entry& e = *entry;
    entries_.push_back(std::move(entry));
    owner.routineCount_++;
    // The first step runs inside Start, so a routine that never suspends is already over on return
    // and gives false. The reference stays valid if that step starts more routines, because
    // growing entries_ moves only the pointers to the entries.
    Step(e);
    return !e.stack.empty();
}

void RoutineScheduler::Step(Entry& e) {
    // A routine may start another while it runs, which nests Step. The outer record is put back at
    // the end so that the outer routine's next await writes to its own entry.
    Running saved = running();
    e.running = true;
    while (!e.stack.empty() && !e.cancelled) {
        std::coroutine_handle<> h = e.stack.back();
        e.wait = RoutineWait{};
        running() = Running{&e.wait, &e.stack, frame_, time_};
        h.resume();
        // StopAll has cleared the owner by now, so this must come before the error log, which
        // reads the owner's name.
        if (e.cancelled) break;
        if (h.done()) {
            auto typed = Routine::Handle::from_address(h.address());
            // The routine suspends at its end instead of freeing itself, so its promise can still
            // be read here; the error must be taken out before destroy().
            std::exception_ptr error = typed.promise().error;
            h.destroy();
            e.stack.pop_back();
            if (error) {
                try {
                    std::rethrow_exception(error);
                } catch (const std::exception& ex) {
                    Log::Error(fmt::format("routine on {} failed: {}", e.owner->gameObject().name(), ex.what()));
                } catch (...) {
                    Log::Error(fmt::format("routine on {} failed", e.owner->gameObject().name()));
                }
                // An exception ends the whole stack: parents waiting on this child are destroyed
                // too and do not see it.
                DestroyFrames(e);
            }
            continue;  // resume the parent, if any
        }
        if (e.wait.kind == RoutineWait::Kind::Child) continue;  // run the new child inline
        break;
    }
    running() = saved;
    e.running = false;
    if (e.cancelled) DestroyFrames(e);
    if (e.stack.empty() && e.owner) {
        e.owner->routineCount_--;
        e.owner = nullptr;
    }
}

void RoutineScheduler::StopAll(const Component& owner) {
    if (owner.routineCount_ == 0) return;
    for (auto& e : entries_) {
        if (e->owner != &owner) continue;
        e->owner->routineCount_--;
        e->owner = nullptr;
        e->cancelled = true;
        // A routine that stops its own owner is still on the stack: its frames go when it suspends.
        if (!e->running) DestroyFrames(*e);
    }
}

bool RoutineScheduler::Ready(const Entry& e, long long frame, double time) const {
    switch (e.wait.kind) {
        case RoutineWait::Kind::NextFrame: return frame > e.wait.frame;
        case RoutineWait::Kind::Seconds: return time + kTimeEpsilon >= e.wait.until;
        case RoutineWait::Kind::Condition: return !e.wait.condition || e.wait.condition();
        case RoutineWait::Kind::Operation: return !e.wait.operation || e.wait.operation->IsDone();
        case RoutineWait::Kind::None:
        case RoutineWait::Kind::Child: return true;
    }
    return true;
}

void RoutineScheduler::SetClock(long long frame, double time) {
    frame_ = frame;
    time_ = time;
}

void RoutineScheduler::ResumeReady() {
    const long long frame = frame_;
    const double time = time_;
    // Routines started while resuming run their first step at once and are resumed from the next frame.
    const size_t count = entries_.size();
    // By index, since a step can append to entries_ and invalidate iterators. Erasing waits until
    // after the loop so that the indexes hold.
    for (size_t i = 0; i < count; ++i) {
        Entry& e = *entries_[i];
        if (e.cancelled || e.stack.empty()) continue;
        bool ready = false;
        try {
            ready = Ready(e, frame, time);
        } catch (const std::exception& ex) {
            Log::Error(fmt::format("routine wait condition failed: {}", ex.what()));
            DestroyFrames(e);
            continue;
        }
        if (ready) Step(e);
    }
    std::erase_if(entries_, [](const std::unique_ptr<Entry>& e) {
        // Entries dropped because their condition threw still hold their count; the other finished
        // ones have a null owner by now.
        if (e->stack.empty() && e->owner) {
            e->owner->routineCount_--;
            e->owner = nullptr;
        }
        return e->stack.empty();
    });
}

size_t RoutineScheduler::Count() const {
    return static_cast<size_t>(std::count_if(entries_.begin(), entries_.end(),
                                             [](const auto& e) { return !e->stack.empty() && !e->cancelled; }));
}

}  // namespace engine
