#pragma once
#include <functional>
#include <optional>

#include "engine/core/Engine.h"
#include "engine/tween/TweenClock.h"
#include "engine/tween/TweenTrack.h"

// One-shot, repeating and per-frame timers, stepped once per frame after the updates. A timer lives
// on its owner object (or an object of its own) and ends when that owner is deactivated or destroyed.
class MonoTimer : public engine::Component {
public:
    ENGINE_COMPONENT(MonoTimer)

    // One-shot countdown of `time` seconds; `update` gets the fraction still to go (falls to 0).
    static MonoTimer* Start(float time, std::function<void(float)> update, std::function<void()> complate,
                            engine::Object* Scope = nullptr);
    // Calls `update` each time a countdown of `time` seconds runs out; never ends by itself.
    static MonoTimer* Loop(float time, std::function<void()> update, std::function<void()> complate,
                           engine::Object* Scope = nullptr);
    // Calls `update` every frame; never ends by itself.
    static MonoTimer* FrameLoop(std::function<void()> update, std::function<void()> complate,
                                engine::Object* Scope = nullptr);

    // Stops and removes the timer without calling anything.
    void Destroy();
    float Left() const { return static_cast<float>(_clock.Left(_time)); }

    bool isGlobalScope = false;

protected:
    void OnDisable() override;

private:
    static MonoTimer* Attach(engine::Object* Scope);
    engine::Routine RunStart(float time);
    engine::Routine RunLoop(float time);
    engine::Routine RunFrameLoop();
    // Runs an update; an error ends the timer through its completion.
    [[nodiscard]] bool Guard(const std::function<void()>& step);
    void Finish();

    // The current countdown: periods of whole frames end on their last frame.
    engine::TweenClock _clock;
    float _time = 0.0f;
    std::optional<engine::TweenTrack> _progress;
    std::function<void()> _tick;
    std::function<void()> _complate;
    bool _finished = false;
};
