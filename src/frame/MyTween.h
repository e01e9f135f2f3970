#pragma once
#include <glm/vec3.hpp>
#include <optional>

#include "engine/core/AnimationCurve.h"
#include "engine/core/Engine.h"
#include "engine/json/Field.h"
#include "engine/tween/TweenHandle.h"

// Animates its own object's position, scale or angles along a curve, from start to end values: a
// time-scale tween of the engine's, played on this component.
class MyTween : public engine::Component {
public:
    ENGINE_COMPONENT(MyTween)

    enum class Mode { None = 0, Position = 1, Scale = 2, EulerAngles = 3 };
    enum class Spoce { World = 0, Local = 1 };

    void Play();
    void Stop();
    [[nodiscard]] bool playing() const { return _running.playing(); }

    engine::AnimationCurve Curve = engine::AnimationCurve::Linear();
    Mode TweenMode = Mode::None;
    Spoce TweenSpoce = Spoce::Local;
    bool PlayOnEnable = true;
    float TimeScale = 1.0f;
    glm::vec3 StartPos{0.0f}, EndPos{0.0f};
    glm::vec3 StartScale{1.0f}, EndScale{1.0f};
    glm::vec3 StartAngle{0.0f}, EndAngle{0.0f};

    static constexpr auto Fields() {
        using engine::json::Field;
        return engine::json::Fields(Field("Curve", &MyTween::Curve), Field("TweenMode", &MyTween::TweenMode),
                                    Field("TweenSpoce", &MyTween::TweenSpoce),
                                    Field("PlayOnEnable", &MyTween::PlayOnEnable),
                                    Field("TimeScale", &MyTween::TimeScale), Field("StartPos", &MyTween::StartPos),
                                    Field("EndPos", &MyTween::EndPos), Field("StartScale", &MyTween::StartScale),
                                    Field("EndScale", &MyTween::EndScale), Field("StartAngle", &MyTween::StartAngle),
                                    Field("EndAngle", &MyTween::EndAngle));
    }

protected:
    void OnEnable() override;
    void OnDisable() override { Stop(); }

private:
    // None for Mode::None, or a space that is neither local nor world (nothing is written then).
    [[nodiscard]] std::optional<engine::TweenTrack> Track();

    engine::TweenHandle _running;
};
