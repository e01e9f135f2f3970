#pragma once

namespace engine {

class Engine;

// A part of the engine that takes its turn at fixed points of the frame (input routing, trigger
// contacts, drawing). Systems are called in the order they were added.
class FrameSystem {
public:
    virtual ~FrameSystem() = default;
    virtual void OnInput(Engine&) {}  // 1: input events
    virtual void OnFixedStep(Engine&) {}  // 2: after each fixed update
    virtual void OnLateUpdate(Engine&) {}  // after 5: late updates
    virtual void OnDraw(Engine&) {}  // 6: draw
};

}  // namespace engine
