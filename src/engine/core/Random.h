#pragma once
#include <cstdint>
#include <random>

namespace engine {

// The shared random source of the game. A run can seed it to be repeatable.
class Random {
public:
    explicit Random(uint32_t seed = 5489u) : generator_(seed) {}
    void Seed(uint32_t seed) { generator_.seed(seed); }
    // Integer in [minInclusive, maxExclusive); minInclusive when the range is empty.
    int Range(int minInclusive, int maxExclusive);
    // Float in [minInclusive, maxInclusive].
    float Range(float minInclusive, float maxInclusive);
    // Float in [0, 1].
    float Value() { return Range(0.0f, 1.0f); }

private:
    std::mt19937 generator_;
};

}  // namespace engine
