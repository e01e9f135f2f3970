#pragma once
#include <glm/vec2.hpp>
#include <optional>
#include <vector>

#include "engine/core/FrameSystem.h"
#include "engine/core/KeyboardEvent.h"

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

// Where typed text goes while an input field is being edited, in screen pixels: a window starts its
// text input (input method, on-screen keyboard) for it and places the input method's window there.
struct TextInputTarget {
    glm::vec2 position{0.0f};  // top-left corner
    glm::vec2 size{0.0f};

    [[nodiscard]] bool operator==(const TextInputTarget&) const = default;
};

// Pointer and keyboard input and the screen size. Backends push events at any time; at frame step 1
// the pending events become this frame's events, which the UI routes and the game may read.
class Input : public FrameSystem {
public:
    void Push(const PointerEvent& e) { pending_.push_back(e); }
    const std::vector<PointerEvent>& frameEvents() const { return frameEvents_; }

    glm::vec2 pointerPosition() const { return pointerPosition_; }
    [[nodiscard]] bool pointerDown() const { return pointerDown_; }

    glm::ivec2 screenSize() const { return screenSize_; }
    void SetScreenSize(glm::ivec2 size) { screenSize_ = size; }

    void Push(const KeyboardEvent& e) { pendingKeys_.push_back(e); }
    // This frame's keys and typed text, in the order they came.
    const std::vector<KeyboardEvent>& keyboardEvents() const { return frameKeys_; }

    // Set by the UI while a field is being edited; none otherwise.
    const std::optional<TextInputTarget>& textInputTarget() const { return textInputTarget_; }
    void SetTextInputTarget(std::optional<TextInputTarget> target) { textInputTarget_ = target; }

    void OnInput(Engine&) override {
        TakeKeyboardEvents();
        frameEvents_.clear();
        frameEvents_.swap(pending_);
        for (const PointerEvent& e : frameEvents_) {
            pointerPosition_ = e.position;
            if (e.type == PointerEvent::Type::Press) pointerDown_ = true;
            if (e.type == PointerEvent::Type::Release || e.type == PointerEvent::Type::Exit) pointerDown_ = false;
        }
    }

private:
    void TakeKeyboardEvents() {
        frameKeys_.clear();
        frameKeys_.swap(pendingKeys_);
    }

    std::vector<PointerEvent> pending_;
    std::vector<PointerEvent> frameEvents_;
    glm::vec2 pointerPosition_{0.0f};
    bool pointerDown_ = false;
    glm::ivec2 screenSize_{1080, 1920};
    std::vector<KeyboardEvent> pendingKeys_;
    std::vector<KeyboardEvent> frameKeys_;
    std::optional<TextInputTarget> textInputTarget_;
};

}  // namespace engine
