#include "engine/tween/TweenHandle.h"

#include <exception>
#include <string>

#include "engine/core/Component.h"
#include "engine/core/Log.h"
#include "engine/core/Time.h"

namespace engine {

struct TweenRun {
    TweenRun(Tween t, std::function<void()> done) : tween(std::move(t)), onComplete(std::move(done)) {}
    Tween tween;
    std::function<void()> onComplete;
    bool playing = false;
    bool stopped = false;
};

bool TweenHandle::playing() const { return run_ && run_->playing && !run_->stopped; }

void TweenHandle::Stop() {
    if (run_) run_->stopped = true;
}

namespace {

// Lives in the routine's frame: however the routine ends (its owner may have gone), it no longer plays.
struct PlayingScope {
    explicit PlayingScope(TweenRun& r) : run(r) { run.playing = true; }
    ~PlayingScope() { run.playing = false; }
    TweenRun& run;
};

void EndAfterError(TweenRun& run, const char* what) {
    Log::Error(std::string("tween step failed: ") + what);
    try {
        (void)run.tween.WriteEnd();  // a target already gone has no end to show
    } catch (...) {
        Log::Error("tween: its end value could not be written either");
    }
}

enum class Outcome { Going, Finished, Over };

// Runs `write` (a step of the tween); an error ends the tween at its end value.
template <typename F>
Outcome Guarded(TweenRun& run, F&& write) {
    try {
        if (!write()) return Outcome::Over;
    } catch (const std::exception& e) {
        EndAfterError(run, e.what());
        return Outcome::Over;
    } catch (...) {
        EndAfterError(run, "unknown error");
        return Outcome::Over;
    }
    return run.tween.finished() ? Outcome::Finished : Outcome::Going;
}

void Complete(TweenRun& run) {
    run.playing = false;  // a completion that asks sees the tween as over
    std::function<void()> done = std::move(run.onComplete);
    if (!done) return;
    try {
        done();
    } catch (const std::exception& e) {
        Log::Error(std::string("tween completion failed: ") + e.what());
    }
}

Routine Play(std::shared_ptr<TweenRun> run) {
    PlayingScope scope(*run);
    while (true) {
        co_await NextFrame{};
        if (run->stopped) co_return;
        const Outcome outcome = Guarded(*run, [&run] { return run->tween.Advance(Time::deltaTime()); });
        if (outcome == Outcome::Going) continue;
        if (outcome == Outcome::Finished) Complete(*run);
        co_return;
    }
}

}  // namespace

TweenHandle PlayTween(Component& owner, Tween tween, std::function<void()> onComplete) {
    auto run = std::make_shared<TweenRun>(std::move(tween), std::move(onComplete));
    if (Guarded(*run, [&run] { return run->tween.Begin(); }) == Outcome::Over) return TweenHandle(run);
    owner.StartRoutine(Play(run));
    return TweenHandle(run);
}

}  // namespace engine
