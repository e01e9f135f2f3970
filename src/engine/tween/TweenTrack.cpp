/*
 * Carries a blend factor to one property of one target. The factories widen start and end values
 * to four floats and store the kind with the matching handle or setter; Write checks the target,
 * blends, and switches on the kind to deliver the result. The kind decides which member is read,
 * so a new kind needs a factory and a case in both switches.
 */
#include "engine/tween/TweenTrack.h"

#include <glm/common.hpp>

#include "engine/core/Object.h"
#include "engine/core/Transform.h"
#include "engine/ui/Image.h"

namespace engine {

namespace {
// The unused floats are 0 at both ends, so they blend to 0 and are dropped again on writing.
glm::vec4 Four(const glm::vec3& v) { return {v, 0.0f}; }
glm::vec4 Four(const Color& c) { return {c.r, c.g, c.b, c.a}; }
glm::vec4 Four(float x) { return {x, 0.0f, 0.0f, 0.0f}; }
}  // namespace

TweenTrack TweenTrack::Position(Object& target, const glm::vec3& from, const glm::vec3& to, TweenSpace space) {
    TweenTrack track(Kind::Position, Four(from), Four(to));
    track.object_ = target.handle();
    track.space_ = space;
    return track;
}

TweenTrack TweenTrack::Scale(Object& target, const glm::vec3& from, const glm::vec3& to) {
    TweenTrack track(Kind::Scale, Four(from), Four(to));
    track.object_ = target.handle();
    return track;
}

TweenTrack TweenTrack::Angles(Object& target, const glm::vec3& from, const glm::vec3& to, TweenSpace space) {
    TweenTrack track(Kind::Angles, Four(from), Four(to));
    track.object_ = target.handle();
    track.space_ = space;
    return track;
}

TweenTrack TweenTrack::GraphicColor(Graphic& target, const Color& from, const Color& to) {
    TweenTrack track(Kind::Color, Four(from), Four(to));
    track.component_ = target.handle();
    return track;
}

TweenTrack TweenTrack::ImageFill(Image& target, float from, float to) {
    TweenTrack track(Kind::Fill, Four(from), Four(to));
    track.component_ = target.handle();
    return track;
}

TweenTrack TweenTrack::Value(float from, float to, std::function<void(float)> set) {
    TweenTrack track(Kind::Value, Four(from), Four(to));
    track.set_ = std::move(set);
    return track;
}

bool TweenTrack::targetAlive() const {
    switch (kind_) {
        case Kind::Position:
        case Kind::Scale:
        case Kind::Angles: return static_cast<bool>(object_);
        case Kind::Color:
        case Kind::Fill: return static_cast<bool>(component_);
        // There is no handle to ask, so such a track reports itself alive for good.
        case Kind::Value: return true;
    }
    return false;
}

void TweenTrack::WriteVector(const glm::vec3& v) const {
    // Write has already checked the handle, which is what allows the dereference here.
    Transform& t = object_->transform();
    const bool local = space_ == TweenSpace::Local;
    switch (kind_) {
        case Kind::Position: local ? t.SetLocalPosition(v) : t.SetPosition(v); break;
        case Kind::Scale: t.SetLocalScale(v); break;
        case Kind::Angles: local ? t.SetLocalEulerAngles(v) : t.SetEulerAngles(v); break;
        default: break;
    }
}

bool TweenTrack::Write(float factor) const {
    if (!targetAlive()) return false;
    // Clamped here, so an overshooting factor of 1.2 writes exactly the end value.
    const glm::vec4 v = glm::mix(from_, to_, glm::clamp(factor, 0.0f, 1.0f));
    switch (kind_) {
        case Kind::Position:
        case Kind::Scale:
        case Kind::Angles: WriteVector(glm::vec3(v)); break;
        // GraphicColor alone makes this kind, so the component is a Graphic and the cast holds;
        // ImageFill does the same for Fill.
        case Kind::Color: static_cast<Graphic*>(component_.get())->color = Color{v.r, v.g, v.b, v.a}; break;
        case Kind::Fill: static_cast<Image*>(component_.get())->SetFillAmount(v.x); break;
        case Kind::Value:
            if (set_) set_(v.x);
            break;
    }
    return true;
}

}  // namespace engine
