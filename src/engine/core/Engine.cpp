#include "engine/core/Engine.h"

#include "engine/core/Log.h"

namespace engine {

namespace {
Engine*& current() {
    static Engine* e = nullptr;
    return e;
}
// A stall (debugger, slow disk) must not make the fixed step run hundreds of times in one frame.
constexpr int kMaxFixedStepsPerFrame = 8;
constexpr double kStepEpsilon = 1e-9;
}  // namespace

Engine::Engine() : scene_(std::make_unique<Scene>()) {
    previous_ = current();
    current() = this;
}

Engine::~Engine() {
    // The scene goes first: components may still reach systems while being destroyed.
    scene_.reset();
    systems_.clear();
    current() = previous_;
}

Engine* Engine::Current() { return current(); }

double Time::time() { return Engine::Current() ? Engine::Current()->time().time : 0.0; }
float Time::deltaTime() { return Engine::Current() ? Engine::Current()->time().deltaTime : 0.0f; }
float Time::fixedDeltaTime() { return Engine::Current() ? Engine::Current()->time().fixedDeltaTime : 0.02f; }
long long Time::frameCount() { return Engine::Current() ? Engine::Current()->time().frameCount : 0; }

void Engine::SetSystemKey(const void* key, FrameSystem* system) {
    for (SystemKey& entry : systemsByType_) {
        if (entry.key == key) {
            entry.system = system;
            return;
        }
    }
    systemsByType_.push_back({key, system});
}

void Engine::FixedSteps(double frameSeconds) {
    fixedAccumulator_ += frameSeconds;
    const float frameDelta = time_.deltaTime;
    int steps = 0;
    while (fixedAccumulator_ + kStepEpsilon >= time_.fixedDeltaTime && steps < kMaxFixedStepsPerFrame) {
        fixedAccumulator_ -= time_.fixedDeltaTime;
        ++steps;
        time_.inFixedStep = true;
        time_.deltaTime = time_.fixedDeltaTime;
        scene_->RunPendingStarts();
        scene_->FixedUpdate();
        for (size_t i = 0; i < systems_.size(); ++i) systems_[i]->OnFixedStep(*this);
        time_.inFixedStep = false;
        time_.deltaTime = frameDelta;
    }
    if (steps == kMaxFixedStepsPerFrame && fixedAccumulator_ >= time_.fixedDeltaTime) fixedAccumulator_ = 0.0;
    if (fixedAccumulator_ < 0.0) fixedAccumulator_ = 0.0;
}

void Engine::RunFrame(double frameSeconds) {
    Engine* saved = current();
    current() = this;
    inFrame_ = true;

    // Systems are walked by index here and below: a system's turn may add another (a cache made on
    // first use), which moves the list.
    for (size_t i = 0; i < systems_.size(); ++i) systems_[i]->OnInput(*this);

    time_.time += frameSeconds;
    time_.deltaTime = static_cast<float>(frameSeconds);
    time_.frameCount += 1;
    time_.realtimeSinceStartup += frameSeconds;
    scene_->routines().SetClock(time_.frameCount, time_.time);

    FixedSteps(frameSeconds);

    scene_->RunPendingStarts();
    scene_->Update();
    scene_->routines().ResumeReady();
    scene_->LateUpdate();
    for (size_t i = 0; i < systems_.size(); ++i) systems_[i]->OnLateUpdate(*this);

    scene_->DrawGUI();
    for (size_t i = 0; i < systems_.size(); ++i) systems_[i]->OnDraw(*this);

    scene_->EndOfFrame();
    inFrame_ = false;
    current() = saved;
}

}  // namespace engine
