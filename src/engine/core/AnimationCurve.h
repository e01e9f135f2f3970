#pragma once
#include <vector>

namespace engine {

// A curve of keys with Hermite tangents, and what it does before its first and after its last key.
class AnimationCurve {
public:
    enum class WrapMode { Hold = 0, Repeat = 1, BackAndForth = 2 };

    struct Key {
        float time = 0.0f;
        float value = 0.0f;
        float inTangent = 0.0f;
        float outTangent = 0.0f;
    };

    AnimationCurve() = default;
    explicit AnimationCurve(std::vector<Key> keys, WrapMode after = WrapMode::Hold, WrapMode before = WrapMode::Hold);

    // Straight line from (0, 0) to (1, 1).
    static AnimationCurve Linear();
    // Smooth 0 -> 1 over [0, 1] with flat ends.
    static AnimationCurve EaseInOut();

    float Evaluate(float time) const;

    const std::vector<Key>& keys() const { return keys_; }
    void SetKeys(std::vector<Key> keys);
    WrapMode postWrapMode = WrapMode::Hold;
    WrapMode preWrapMode = WrapMode::Hold;

private:
    float EvaluateInside(float time) const;
    std::vector<Key> keys_;
};

}  // namespace engine
