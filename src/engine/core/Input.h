#pragma once
#include <glm/vec2.hpp>
#include <vector>

#include "engine/core/FrameSystem.h"

namespace engine {

// A pointer (mouse or touch) event in screen pixels, origin at the top-left corner, y down. A wheel
// event carries the steps turned at the pointer's position (y up, away from the user; x right).
struct PointerEvent {
    enum class Type { Press, Move, Release, Exit, Wheel };
    Type type = Type::Press;
    glm::vec2 position{0.0f};
    int pointerId = 0;
    glm::vec2 scrollDelta{0.0f};
};

// Pointer input and the screen size. Backends push events at any time; at frame step 1 the
// pending events become this frame's events, which the UI routes and the game may read.
class Input : public FrameSystem {
public:
    void Push(const PointerEvent& e) { pending_.push_back(e); }
    const std::vector<PointerEvent>& frameEvents() const { return frameEvents_; }

    glm::vec2 pointerPosition() const { return pointerPosition_; }
    bool pointerDown() const { return pointerDown_; }

    glm::ivec2 screenSize() const { return screenSize_; }
    void SetScreenSize(glm::ivec2 size) { screenSize_ = size; }

    void OnInput(Engine&) override {
        frameEvents_.clear();
        frameEvents_.swap(pending_);
        for (const PointerEvent& e : frameEvents_) {
            pointerPosition_ = e.position;
            if (e.type == PointerEvent::Type::Press) pointerDown_ = true;
            if (e.type == PointerEvent::Type::Release || e.type == PointerEvent::Type::Exit) pointerDown_ = false;
        }
    }

private:
    std::vector<PointerEvent> pending_;
    std::vector<PointerEvent> frameEvents_;
    glm::vec2 pointerPosition_{0.0f};
    bool pointerDown_ = false;
    glm::ivec2 screenSize_{1080, 1920};
};

}  // namespace engine
