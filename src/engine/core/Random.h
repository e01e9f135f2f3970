#pragma once
#include <cstdint>
#include <random>

namespace engine {

// The shared random source of the game. A run can seed it to be repeatable.
class Random {
public:
    explicit Random(uint32_t seed = 5489u) : generator_(seed) {}
    void Seed(uint32_t seed) { generator_.seed(seed); }
    // Integer in [minInclusive, maxExclusive); minInclusive, drawing nothing, when the range is empty.
    // Mapped from the generator's raw 32-bit outputs by our own rule, not a standard library
    // distribution (their mappings differ between libraries), so one seed gives one sequence on every
    // build: for a range of n values, a raw output r gives (r * n) >> 32 unless the low 32 bits of
    // r * n fall below 2^32 mod n, in which case r is dropped and another drawn (Lemire's
    // multiply-and-reject; unbiased, at most one division per call).
    int Range(int minInclusive, int maxExclusive);
    // Float in [minInclusive, maxInclusive].
    float Range(float minInclusive, float maxInclusive);
    // Float in [0, 1].
    float Value() { return Range(0.0f, 1.0f); }

private:
    // Uniform in [0, n) for n >= 1.
    uint32_t Below(uint32_t n);
    std::mt19937 generator_;
};

}  // namespace engine
