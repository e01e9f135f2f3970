#pragma once
#include <array>
#include <cstddef>
#include <optional>

#include <glm/vec2.hpp>

#include "engine/core/Component.h"
#include "engine/core/Handle.h"
#include "engine/json/Field.h"
#include "engine/ui/PointerHandler.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/UiEvent.h"
#include "engine/ui/UiRect.h"

namespace engine {

class Object;

// A scroll view: moves its content rect inside its viewport rect (its own rect when none; the
// viewport usually carries the RectMask), vertically and/or horizontally. A drag moves the content
// with the pointer, also one that began on a button in the list once it moves farther than
// dragThreshold (the button then does not click). On release the content keeps moving at the speed
// of the drags of the last tenth of a second (none when the finger rested), slowing by
// decelerationRate (the share of the speed kept after one second),
// until it stops or reaches an end. It never goes past an end: a content smaller than the viewport
// stays at the top left. The mouse wheel moves it wheelStep canvas units per step.
//
// Positions are normalized per axis: horizontal 0 at the left end, 1 at the right; vertical 0 at the
// bottom, 1 at the top. onValueChanged gets the new position whenever the content moves.
class ScrollRect : public Component, public PointerHandler {
public:
    ENGINE_COMPONENT(ScrollRect)

    Handle<RectTransform> content;
    Handle<RectTransform> viewport;
    bool horizontal = false;
    bool vertical = true;
    bool inertia = true;
    float decelerationRate = 0.135f;
    float wheelStep = 120.0f;
    float dragThreshold = 20.0f;
    UiEvent<glm::vec2> onValueChanged;

    glm::vec2 normalizedPosition() const;
    float horizontalNormalizedPosition() const { return normalizedPosition().x; }
    float verticalNormalizedPosition() const { return normalizedPosition().y; }
    // Moves the content to a position (each axis limited to 0..1) on the axes that scroll.
    void SetNormalizedPosition(glm::vec2 position);
    void SetHorizontalNormalizedPosition(float x) { SetNormalizedPosition({x, normalizedPosition().y}); }
    void SetVerticalNormalizedPosition(float y) { SetNormalizedPosition({normalizedPosition().x, y}); }
    // Moves the content the least that brings the element (inside the content) into view; its top or
    // left edge when it is larger than the viewport.
    void ScrollIntoView(const Object& element);
    void StopMovement() { velocity_ = glm::vec2(0.0f); }
    // Canvas units per second the content moves on its own.
    glm::vec2 velocity() const { return velocity_; }
    [[nodiscard]] bool dragging() const { return dragging_; }

    void OnPointerDown(const PointerData& data) override;
    void OnBeginDrag(const PointerData& data) override { OnPointerDown(data); }
    void OnDrag(const PointerData& data) override;
    void OnPointerUp(const PointerData& data) override;
    [[nodiscard]] std::optional<float> ChildDragThreshold() const override { return dragThreshold; }
    [[nodiscard]] bool TakesWheel() const override { return true; }
    void OnScroll(const PointerData& data) override;
    void CopyCodeStateFrom(const Component& original) override;

    static constexpr auto Fields() {
        return json::Fields(
            json::Field("content", &ScrollRect::content), json::Field("viewport", &ScrollRect::viewport).Optional(),
            json::Field("horizontal", &ScrollRect::horizontal), json::Field("vertical", &ScrollRect::vertical),
            json::Field("inertia", &ScrollRect::inertia),
            json::Field("decelerationRate", &ScrollRect::decelerationRate),
            json::Field("wheelStep", &ScrollRect::wheelStep), json::Field("dragThreshold", &ScrollRect::dragThreshold));
    }

protected:
    void Update() override;
    void OnDisable() override;

private:
    // Where the content stands in the viewport, in canvas units.
    struct Geometry {
        UiRect view;
        UiRect content;
        glm::vec2 parentScale{1.0f};  // canvas units per unit of the content's anchored position
        // How far the content is scrolled from its top left end, and how far it can be.
        glm::vec2 offset() const;
        glm::vec2 range() const;
    };
    [[nodiscard]] std::optional<Geometry> Measure() const;
    // Moves the content by delta canvas units on the axes that scroll, kept within the ends; the
    // movement made. Runs onValueChanged when the content moved.
    glm::vec2 MoveBy(glm::vec2 delta);
    glm::vec2 AxisMask() const { return {horizontal ? 1.0f : 0.0f, vertical ? 1.0f : 0.0f}; }
    void Coast(float dt);
    void Record(glm::vec2 delta);
    // Speed of the recorded drags over the last kSpeedWindow seconds.
    glm::vec2 RecentSpeed() const;

    // Pointer movement (canvas units) per frame of game time, the latest last.
    struct Sample {
        double time = 0.0;
        glm::vec2 delta{0.0f};
    };
    static constexpr size_t kSamples = 16;

    glm::vec2 velocity_{0.0f};
    std::array<Sample, kSamples> samples_{};
    size_t sampleCount_ = 0;
    double dragStart_ = 0.0;
    bool dragging_ = false;
    int dragPointer_ = 0;
};

}  // namespace engine
