/*
 * Scrolls a content rectangle inside a view by changing its anchoredPosition. Drags, the wheel,
 * coasting and the position setters all end in MoveBy, which measures both rectangles anew, clamps
 * the move and raises onValueChanged. A drag also records samples, from which the release derives
 * the velocity that Update then spends frame by frame through Coast.
 */
#include "engine/ui/ScrollRect.h"

#include <algorithm>
#include <cmath>

#include <glm/common.hpp>
#include <glm/geometric.hpp>

#include "engine/core/Object.h"
#include "engine/core/Time.h"
#include "engine/ui/CanvasViewport.h"
#include "engine/ui/ElementFrame.h"

namespace engine {

namespace {

// The drags that set the speed on release: those of the last tenth of a second.
constexpr double kSpeedWindow = 0.1;
// Canvas units per second below which coasting stops.
constexpr float kStopSpeed = 1.0f;

}  // namespace

// With y up, the vertical offset is the content's top minus the view's top: a view top at 100 and
// a content top at 150 give 50 scrolled down.
glm::vec2 ScrollRect::Geometry::offset() const {
    return {view.x - content.x, content.y + content.height - (view.y + view.height)};
}

// Content 300 high in a view of 100 can scroll 200; smaller content gets 0, which makes MoveBy's
// clamp pin it to the top left.
glm::vec2 ScrollRect::Geometry::range() const { return glm::max(content.size() - view.size(), glm::vec2(0.0f)); }

std::optional<ScrollRect::Geometry> ScrollRect::Measure() const {
    const RectTransform* moved = content.get();
    if (!moved) return std::nullopt;
    const Object& viewObject = viewport ? viewport->gameObject() : gameObject();
    const std::optional<ElementFrame> viewFrame = ElementFrame::Of(viewObject);
    const std::optional<ElementFrame> contentFrame = ElementFrame::Of(moved->gameObject());
    const glm::vec3 scale = moved->transform().localScale();
    // A zero scale is refused because the next step divides by it.
    if (!viewFrame || !contentFrame || scale.x == 0.0f || scale.y == 0.0f) return std::nullopt;
    // The content's own scale is divided out, since anchoredPosition is measured in the parent's
    // units: a frame scale of 1.5 with a local scale of 0.5 gives 3.
    return Geometry{viewFrame->canvasRect(), contentFrame->canvasRect(),
                    contentFrame->scale / glm::vec2(scale.x, scale.y)};
}

glm::vec2 ScrollRect::normalizedPosition() const {
    const std::optional<Geometry> g = Measure();
    if (!g) return {0.0f, 1.0f};
    const glm::vec2 offset = g->offset(), range = g->range();
    // An axis with nothing to scroll reports its resting end, left or top, and avoids dividing by
    // zero.
    const float x = range.x > 0.0f ? offset.x / range.x : 0.0f;
    const float y = range.y > 0.0f ? 1.0f - offset.y / range.y : 1.0f;
    return glm::clamp(glm::vec2(x, y), 0.0f, 1.0f);
}

glm::vec2 ScrollRect::MoveBy(glm::vec2 delta) {
    const std::optional<Geometry> g = Measure();
    if (!g) return glm::vec2(0.0f);
    const glm::vec2 offset = g->offset(), range = g->range();
    // Moving the content right scrolls towards the left end; moving it up, away from the top end.
    glm::vec2 target = glm::clamp(offset + glm::vec2(-delta.x, delta.y), glm::vec2(0.0f), range);
    // A locked axis keeps its offset even where the clamp would have changed it.
    if (!horizontal) target.x = offset.x;
    if (!vertical) target.y = offset.y;
    const glm::vec2 moved(offset.x - target.x, target.y - offset.y);
    if (moved == glm::vec2(0.0f)) return moved;
    // A move of 30 canvas units under a parent scale of 2 adds 15 to the anchored position.
    content->anchoredPosition += moved / g->parentScale;
    const glm::vec2 position(range.x > 0.0f ? target.x / range.x : 0.0f,
                             range.y > 0.0f ? 1.0f - target.y / range.y : 1.0f);
    onValueChanged.Invoke(position);
    return moved;
}

void ScrollRect::SetNormalizedPosition(glm::vec2 position) {
    const std::optional<Geometry> g = Measure();
    if (!g) return;
    const glm::vec2 p = glm::clamp(position, 0.0f, 1.0f);
    const glm::vec2 offset = g->offset(), range = g->range();
    const glm::vec2 target(p.x * range.x, (1.0f - p.y) * range.y);
    // These signs undo the ones MoveBy applies, so its offset lands on target.
    MoveBy({offset.x - target.x, target.y - offset.y});
}

void ScrollRect::ScrollIntoView(const Object& element) {
    const std::optional<Geometry> g = Measure();
    const std::optional<ElementFrame> frame = ElementFrame::Of(element);
    if (!g || !frame) return;
    const UiRect r = frame->canvasRect();
    const UiRect& view = g->view;
    glm::vec2 delta(0.0f);
    // For a view spanning 0 to 100, an element from 120 to 150 needs a delta of -50 to bring its
    // top to the view's top.
    if (r.y + r.height > view.y + view.height || r.height > view.height) {
        delta.y = view.y + view.height - (r.y + r.height);
    } else if (r.y < view.y) {
        delta.y = view.y - r.y;
    }
    if (r.x < view.x || r.width > view.width) {
        delta.x = view.x - r.x;
    } else if (r.x + r.width > view.x + view.width) {
        delta.x = view.x + view.width - (r.x + r.width);
    }
    // Without this, leftover speed would carry the element away again on the next update.
    StopMovement();
    MoveBy(delta);
}

void ScrollRect::OnPointerDown(const PointerData& data) {
    // A second pointer can't take over a running drag, but the same one may start afresh, as
    // OnBeginDrag does by calling this.
    if (dragging_ && data.pointerId != dragPointer_) return;
    dragging_ = true;
    dragPointer_ = data.pointerId;
    velocity_ = glm::vec2(0.0f);
    sampleCount_ = 0;
    dragStart_ = Time::time();
}

void ScrollRect::Record(glm::vec2 delta) {
    const double now = Time::time();
    // Movements at the same time value share one sample, so several events in a frame don't use up
    // the array.
    if (sampleCount_ > 0 && samples_[sampleCount_ - 1].time == now) {
        samples_[sampleCount_ - 1].delta += delta;
        return;
    }
    // When full, the oldest sample is shifted out to keep the array in time order.
    if (sampleCount_ == kSamples) {
        std::move(samples_.begin() + 1, samples_.end(), samples_.begin());
        --sampleCount_;
    }
    samples_[sampleCount_++] = {now, delta};
}

glm::vec2 ScrollRect::RecentSpeed() const {
    const double now = Time::time();
    // A drag shorter than the window is divided by its own length: 40 units in 0.05 seconds give
    // 800 per second.
    const double since = std::max(dragStart_, now - kSpeedWindow);
    if (now <= since) return glm::vec2(0.0f);
    glm::vec2 moved(0.0f);
    for (size_t i = 0; i < sampleCount_; ++i) {
        if (samples_[i].time > since) moved += samples_[i].delta;
    }
    return moved / static_cast<float>(now - since);
}

void ScrollRect::OnDrag(const PointerData& data) {
    if (!dragging_ || data.pointerId != dragPointer_) return;
    // Screen pixels, y down, to canvas units, y up.
    const glm::vec2 delta =
        glm::vec2(data.delta.x, -data.delta.y) / CanvasViewport::ForCurrentScreen().scale * AxisMask();
    // The wanted movement is recorded, not the part MoveBy allows; speed gained against an end is
    // cleared by Coast.
    Record(delta);
    MoveBy(delta);
}

void ScrollRect::OnPointerUp(const PointerData& data) {
    if (!dragging_ || data.pointerId != dragPointer_) return;
    dragging_ = false;
    velocity_ = inertia ? RecentSpeed() : glm::vec2(0.0f);
    sampleCount_ = 0;
}

void ScrollRect::OnScroll(const PointerData& data) {
    glm::vec2 steps = data.scrollDelta;
    // A list that scrolls only sideways takes the usual wheel too: down moves towards the right end.
    if (horizontal && !vertical && steps.x == 0.0f) steps.x = -steps.y;
    StopMovement();
    // The content moves against the wheel: a vertical step of -1 with the default wheelStep lifts
    // it 120 units, towards the bottom end.
    MoveBy(-steps * wheelStep);
}

void ScrollRect::Update() {
    const float dt = Time::deltaTime();
    if (dragging_ || dt <= 0.0f) return;
    if (velocity_ != glm::vec2(0.0f)) {
        Coast(dt);
    } else {
        // Content that shrank, or a viewport that grew, leaves it past an end: bring it back.
        MoveBy(glm::vec2(0.0f));
    }
}

void ScrollRect::Coast(float dt) {
    const glm::vec2 wanted = velocity_ * dt;
    const glm::vec2 moved = MoveBy(wanted);
    for (int axis = 0; axis < 2; ++axis) {
        // Stopped short: an end was reached.
        if (std::abs(moved[axis]) + 1e-3f < std::abs(wanted[axis])) velocity_[axis] = 0.0f;
    }
    // Raising the rate to dt makes the slowing independent of frame rate: at 0.135, a speed of
    // 1000 falls to 135 after one second.
    velocity_ *= std::pow(std::clamp(decelerationRate, 0.0f, 1.0f), dt);
    if (glm::length(velocity_) < kStopSpeed) velocity_ = glm::vec2(0.0f);
}

void ScrollRect::OnDisable() {
    dragging_ = false;
    velocity_ = glm::vec2(0.0f);
    sampleCount_ = 0;
}

// Only the listeners are taken over here; a drag or coasting under way in the original isn't.
void ScrollRect::CopyCodeStateFrom(const Component& original) {
    if (const auto* from = dynamic_cast<const ScrollRect*>(&original)) onValueChanged = from->onValueChanged;
}

}  // namespace engine
