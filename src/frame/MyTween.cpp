#include "frame/MyTween.h"

#include <glm/common.hpp>

void MyTween::OnEnable() {
    if (PlayOnEnable) Play();
}

float MyTween::Progress(float curveTime) const { return glm::clamp(Curve.Evaluate(curveTime), 0.0f, 1.0f); }

void MyTween::SetPosition(const glm::vec3& p) {
    if (TweenSpoce == Spoce::Local) transform().SetLocalPosition(p);
    if (TweenSpoce == Spoce::World) transform().SetPosition(p);
}

void MyTween::SetAngles(const glm::vec3& a) {
    if (TweenSpoce == Spoce::Local) transform().SetLocalEulerAngles(a);
    if (TweenSpoce == Spoce::World) transform().SetEulerAngles(a);
}

void MyTween::StepPosition(float p) { SetPosition(glm::mix(StartPos, EndPos, Progress(p))); }
void MyTween::StepScale(float p) { transform().SetLocalScale(glm::mix(StartScale, EndScale, Progress(p))); }
void MyTween::StepAngles(float p) { SetAngles(glm::mix(StartAngle, EndAngle, Progress(p))); }
void MyTween::EndPosition(float) { SetPosition(EndPos); }
void MyTween::EndScaleValue(float) { transform().SetLocalScale(EndScale); }
void MyTween::EndAngles(float) { SetAngles(EndAngle); }

void MyTween::Play() {
    Stop();
    switch (TweenMode) {
        case Mode::Position:
            SetPosition(StartPos);
            StartRoutine(Run(&MyTween::StepPosition, &MyTween::EndPosition));
            break;
        case Mode::Scale:
            transform().SetLocalScale(StartScale);
            StartRoutine(Run(&MyTween::StepScale, &MyTween::EndScaleValue));
            break;
        case Mode::EulerAngles:
            SetAngles(StartAngle);
            StartRoutine(Run(&MyTween::StepAngles, &MyTween::EndAngles));
            break;
        case Mode::None: break;
    }
}

void MyTween::Stop() {
    ++_generation;
    _playing = false;
}

engine::Routine MyTween::Run(Step step, Step onError) {
    const unsigned generation = ++_generation;
    _playing = true;
    float elapsed = 0.0f;
    while (generation == _generation) {
        co_await engine::NextFrame{};
        if (generation != _generation) break;
        elapsed += engine::Time::deltaTime();
        try {
            (this->*step)(TimeScale != 0.0f ? elapsed / TimeScale : 0.0f);
        } catch (const std::exception& e) {
            engine::Log::Error(std::string("MyTween step failed: ") + e.what());
            (this->*onError)(0.0f);
            _playing = false;
            co_return;
        }
    }
}
