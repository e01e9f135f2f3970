#include "frame/MonoTimer.h"

#include <algorithm>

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
    timer->_progress = std::move(update);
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

namespace {
// Frame times are floats, so a countdown of a whole number of frames ends a few millionths of a
// second above or below zero. A remainder that small has run out; a real part of a frame is far larger.
double Tolerance(float time) { return 1e-6 * std::max(1.0, static_cast<double>(time)); }
}  // namespace

engine::Routine MonoTimer::RunStart(float time) {
    const double tolerance = Tolerance(time);
    _left = time;
    bool first = true;
    while (true) {
        if (!first && _left <= 0.0) {
            Finish();
            co_return;
        }
        first = false;
        _left -= engine::Time::deltaTime();
        if (_left <= tolerance) _left = 0.0;
        if (_progress) {
            const float fraction = static_cast<float>(_left / time);
            auto step = [this, fraction] { _progress(fraction); };
            if (!Guard(step)) co_return;
        }
        co_await engine::NextFrame{};
    }
}

engine::Routine MonoTimer::RunLoop(float time) {
    const double tolerance = Tolerance(time);
    _left = time;
    while (true) {
        if (_left <= 0.0) _left = time;
        _left -= engine::Time::deltaTime();
        if (_left <= tolerance) _left = 0.0;
        if (_tick && _left <= 0.0) {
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
    _finished = true;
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
