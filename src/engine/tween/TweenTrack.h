#pragma once
#include <functional>
#include <glm/vec3.hpp>
#include <glm/vec4.hpp>

#include "engine/core/Color.h"
#include "engine/core/Handle.h"

namespace engine {

class Graphic;
class Image;
class Object;

// Whether positions and angles are relative to the parent or in the world.
enum class TweenSpace { World = 0, Local = 1 };

// One animated property of one target: where the blend from the start to the end value goes. The
// target is held by a weak handle, so a track never touches a destroyed target.
class TweenTrack {
public:
    enum class Kind { Position, Scale, Angles, Color, Fill, Value };

    static TweenTrack Position(Object& target, const glm::vec3& from, const glm::vec3& to,
                               TweenSpace space = TweenSpace::Local);
    // Local scale.
    static TweenTrack Scale(Object& target, const glm::vec3& from, const glm::vec3& to);
    // Euler angles in degrees, blended axis by axis (not along the shortest turn).
    static TweenTrack Angles(Object& target, const glm::vec3& from, const glm::vec3& to,
                             TweenSpace space = TweenSpace::Local);
    // The colour of a UI graphic (image or label), blended channel by channel.
    static TweenTrack GraphicColor(Graphic& target, const Color& from, const Color& to);
    // The fill amount of a UI image.
    static TweenTrack ImageFill(Image& target, float from, float to);
    // A number handed to `set` (a counter's text, a timer's progress); no target of its own, so
    // whatever `set` writes to must live as long as the tween's owner. An empty `set` writes nothing.
    static TweenTrack Value(float from, float to, std::function<void(float)> set);

    // Writes the blend at `factor`, limited to 0..1. False, writing nothing, once the target is gone.
    [[nodiscard]] bool Write(float factor) const;
    [[nodiscard]] bool targetAlive() const;
    Kind kind() const { return kind_; }

private:
    TweenTrack(Kind kind, const glm::vec4& from, const glm::vec4& to) : kind_(kind), from_(from), to_(to) {}
    void WriteVector(const glm::vec3& value) const;

    Kind kind_;
    // Every kind's value fits four floats: vectors use xyz, colours rgba, numbers x.
    glm::vec4 from_;
    glm::vec4 to_;
    TweenSpace space_ = TweenSpace::Local;
    Handle<Object> object_;
    Handle<Component> component_;
    std::function<void(float)> set_;
};

}  // namespace engine
