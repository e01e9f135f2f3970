#pragma once
#include <glm/vec3.hpp>
#include <vector>

#include "engine/core/Engine.h"
#include "engine/tween/TweenClock.h"
#include "engine/tween/TweenTrack.h"

// Animates a given object between start and end values: world position, local scale, world angles.
// Tracks of the engine's tweens on one clock, blended in a straight line over the animation time.
class AnimationUtils : public engine::Component {
public:
    ENGINE_COMPONENT(AnimationUtils)

    enum class AnimationType { Position = 0, Scale = 1, Rotation = 2 };
    struct AnimationOpt {
        AnimationType type = AnimationType::Position;
        glm::vec3 startValue{0.0f};
        glm::vec3 endValue{0.0f};
    };

    void DoAnimation(engine::Object* transform, float time, const std::vector<AnimationOpt>* anims, bool loop);
    [[nodiscard]] bool isPlaying() const { return _isPlaying; }

protected:
    void Update() override;

private:
    bool _isPlaying = false;
    float _animTime = 0.0f;
    std::vector<AnimationOpt> _animOpts;
    engine::Handle<engine::Object> _transform;
    std::vector<engine::TweenTrack> _tracks;  // one per option, in order
    engine::TweenClock _timer;
    bool _loop = false;
    float _curPos = 0.0f;
};
