#include "frame/AnimationUtils.h"

#include <glm/common.hpp>

#include "engine/core/Transform.h"

void AnimationUtils::DoAnimation(engine::Object* transform, float time, const std::vector<AnimationOpt>* anims,
                                 bool loop) {
    if (!anims || anims->empty() || time <= 0.0f || !transform) {
        engine::Log::Info("输入参数错误");
        return;
    }
    _transform = transform->handle();
    _animTime = time;
    _animOpts = *anims;
    _loop = loop;
    _isPlaying = true;
}

void AnimationUtils::Update() {
    if (!_isPlaying) return;
    engine::Object* target = _transform.get();
    if (!target) {
        _isPlaying = false;
        return;
    }
    _timer += engine::Time::deltaTime();
    _curPos = _timer / _animTime;
    const float t = glm::clamp(_curPos, 0.0f, 1.0f);
    engine::Transform& tr = target->transform();
    for (const AnimationOpt& opt : _animOpts) {
        const glm::vec3 v = glm::mix(opt.startValue, opt.endValue, t);
        switch (opt.type) {
            case AnimationType::Position: tr.SetPosition(v); break;
            case AnimationType::Scale: tr.SetLocalScale(v); break;
            case AnimationType::Rotation: tr.SetRotation(engine::Transform::FromEulerDegrees(v)); break;
        }
    }
    if (_timer >= _animTime) {
        _timer = 0.0f;
        _isPlaying = _loop;
    }
}
