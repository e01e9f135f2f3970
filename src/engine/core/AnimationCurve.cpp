/*
 * Evaluates a keyed curve: Evaluate brings a time outside the keys back into their range by that
 * side's wrap mode, and EvaluateInside interpolates between the two neighbouring keys. Both need
 * keys_ sorted by time, which SetKeys ensures.
 */
#include "engine/core/AnimationCurve.h"

#include <algorithm>
#include <cmath>

namespace engine {

AnimationCurve::AnimationCurve(std::vector<Key> keys, WrapMode after, WrapMode before)
    : postWrapMode(after), preWrapMode(before) {
    SetKeys(std::move(keys));
}

void AnimationCurve::SetKeys(std::vector<Key> keys) {
    // Stable, so keys of equal time keep their given order and form a step; at exactly that time
    // the last of them counts.
    std::stable_sort(keys.begin(), keys.end(), [](const Key& a, const Key& b) { return a.time < b.time; });
    keys_ = std::move(keys);
}

AnimationCurve AnimationCurve::Linear() { return AnimationCurve({{0, 0, 1, 1}, {1, 1, 1, 1}}); }
AnimationCurve AnimationCurve::EaseInOut() { return AnimationCurve({{0, 0, 0, 0}, {1, 1, 0, 0}}); }

float AnimationCurve::EvaluateInside(float t) const {
    auto upper = std::upper_bound(keys_.begin(), keys_.end(), t, [](float v, const Key& k) { return v < k.time; });
    if (upper == keys_.begin()) return keys_.front().value;
    if (upper == keys_.end()) return keys_.back().value;
    const Key& a = *(upper - 1);
    const Key& b = *upper;
    const float span = b.time - a.time;
    if (span <= 0.0f) return b.value;
    const float s = (t - a.time) / span;
    const float s2 = s * s, s3 = s2 * s;
    const float h00 = 2 * s3 - 3 * s2 + 1, h10 = s3 - 2 * s2 + s, h01 = -2 * s3 + 3 * s2, h11 = s3 - s2;
    // Tangents are slopes per unit of time, so `span` scales them to the 0..1 range of s. At s =
    // 0.5 the weights are 0.5, 0.125, 0.5 and -0.125.
    return h00 * a.value + h10 * span * a.outTangent + h01 * b.value + h11 * span * b.inTangent;
}

float AnimationCurve::Evaluate(float time) const {
    if (keys_.empty()) return 0.0f;
    if (keys_.size() == 1) return keys_.front().value;
    const float first = keys_.front().time;
    const float last = keys_.back().time;
    const float length = last - first;
    if (length <= 0.0f) return keys_.back().value;
    const bool after = time > last;
    const bool before = time < first;
    if (!after && !before) return EvaluateInside(time);
    const WrapMode mode = after ? postWrapMode : preWrapMode;
    switch (mode) {
        case WrapMode::Hold: return after ? keys_.back().value : keys_.front().value;
        case WrapMode::Repeat: {
            float local = std::fmod(time - first, length);
            // fmod keeps the sign of the time: with keys from 0 to 2, -0.5 stays -0.5 and becomes
            // 1.5 here.
            if (local < 0) local += length;
            return EvaluateInside(first + local);
        }
        case WrapMode::BackAndForth: {
            float local = std::fmod(time - first, 2 * length);
            if (local < 0) local += 2 * length;
            // The second half of the double period runs backwards: with keys from 0 to 2, time 3
            // maps to 1.
            if (local > length) local = 2 * length - local;
            return EvaluateInside(first + local);
        }
    }
    return keys_.back().value;
}

}  // namespace engine
