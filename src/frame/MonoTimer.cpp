/*
 * Runs one-shot, repeating and per-frame timers as engine routines on a component. Each factory
 * goes through Attach, stores its callbacks and only then starts its routine, which does one step
 * per frame. A finished countdown and a throwing update both end in Finish, which calls the
 * completion and removes the timer; Destroy and OnDisable remove it without that call.
 */
#include "frame/MonoTimer.h"

MonoTimer* MonoTimer::Attach(engine::Object* Scope) {
    engine::Engine* engine = engine::Engine::Current();
    if (!engine) return nullptr;
    const bool global = Scope == nullptr;
    engine::Object* owner = global ? engine->scene().CreateObject("MonoTimer") : Scope;
    MonoTimer* timer = owner->AddComponent<MonoTimer>();
    timer->isGlobalScope = global;
    if (!timer->isActiveAndEnabled()) {
        // An inactive owner could never step it; the owner rule says it ends at once.
        engine::Log::Error("MonoTimer: owner " + owner->path() + " is not active; timer dropped");
        timer->Destroy();
        return nullptr;
    }
    return timer;
}

MonoTimer* MonoTimer::Start(float time, std::function<void(float)> update, std::function<void()> complate,
                            engine::Object* Scope) {
    MonoTimer* timer = Attach(Scope);
    if (!timer) return nullptr;
    // The fraction still to go falls in a straight line from 1 to 0 over the countdown.
    if (update) timer->_progress = engine::TweenTrack::Value(1.0f, 0.0f, std::move(update));
    timer->_complate = std::move(complate);
    timer->StartRoutine(timer->RunStart(time));
    return timer;
}

MonoTimer* MonoTimer::Loop(float time, std::function<void()> update, std::function<void()> complate,
                           engine::Object* Scope) {
    MonoTimer* timer = Attach(Scope);
    if (!timer) return nullptr;
    timer->_tick = std::move(update);
    timer->_complate = std::move(complate);
    timer->StartRoutine(timer->RunLoop(time));
    return timer;
}

MonoTimer* MonoTimer::FrameLoop(std::function<void()> update, std::function<void()> complate, engine::Object* Scope) {
    MonoTimer* timer = Attach(Scope);
    if (!timer) return nullptr;
    timer->_tick = std::move(update);
    timer->_complate = std::move(complate);
    timer->StartRoutine(timer->RunFrameLoop());
    return timer;
}

// False means the step threw and Finish has already removed the timer, so the calling routine must
// return at once and leave the members alone.
bool MonoTimer::Guard(const std::function<void()>& step) {
    try {
        step();
        return true;
    } catch (const std::exception& e) {
        engine::Log::Error(std::string("MonoTimer update failed: ") + e.what());
    } catch (...) {
        engine::Log::Error("MonoTimer update failed");
    }
    Finish();
    return false;
}

void MonoTimer::Finish() {
    if (_finished) return;
    _finished = true;
    // Moved to a local so the callable outlives its own call, even if the completion deactivates
    // the owner and OnDisable clears _complate.
    std::function<void()> complate = std::move(_complate);
    if (complate) {
        try {
            complate();
        } catch (const std::exception& e) {
            engine::Log::Error(std::string("MonoTimer completion failed: ") + e.what());
        }
    }
    Destroy();
}

engine::Routine MonoTimer::RunStart(float time) {
    _time = time;
    bool first = true;
    while (true) {
        // Checked before the clock advances, so the last fraction is written one frame before the
        // completion runs. The first pass skips the check, which gives even a time of 0 one
        // update.
        if (!first && _clock.Reached(time)) {
            Finish();
            co_return;
        }
        first = false;
        _clock.Advance(engine::Time::deltaTime());
        if (_progress) {
            // This is the share already elapsed, which the track turns round: 0.5 s into a time of
            // 2 gives 0.25, and the update receives 0.75.
            const auto fraction = static_cast<float>(_clock.Fraction(time));
            // A progress target that is gone writes nothing; the timer still ends on time.
            auto step = [this, fraction] { (void)_progress->Write(fraction); };
            if (!Guard(step)) co_return;
        }
        co_await engine::NextFrame{};
    }
}

engine::Routine MonoTimer::RunLoop(float time) {
    _time = time;
    while (true) {
        // A period that ended in the previous step starts again; its overshoot is dropped.
        if (_clock.Reached(time)) _clock.Rewind();
        // With a time of 1 and frames of 0.25 s, the tick runs on steps 4 and 8, and step 5 begins
        // with the rewind. A long frame still gives a single tick.
        _clock.Advance(engine::Time::deltaTime());
        if (_tick && _clock.Reached(time)) {
            if (!Guard(_tick)) co_return;
        }
        co_await engine::NextFrame{};
    }
}

engine::Routine MonoTimer::RunFrameLoop() {
    while (true) {
        if (_tick && !Guard(_tick)) co_return;
        co_await engine::NextFrame{};
    }
}

void MonoTimer::Destroy() {
    if (destroyed()) return;
    // Keeps a later Finish from calling the completion, for example when an update destroys its
    // timer and then throws.
    _finished = true;
    // A global timer has an object of its own, which goes with it; a scoped one must leave the
    // caller's object standing.
    if (isGlobalScope) {
        scene().DestroyImmediate(&gameObject());
    } else {
        scene().DestroyImmediate(this);
    }
}

void MonoTimer::OnDisable() {
    // Owner deactivated or destroyed: pending actions are dropped.
    _complate = nullptr;
    Destroy();
}
