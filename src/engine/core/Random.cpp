#include "engine/core/Random.h"

namespace engine {

uint32_t Random::Below(uint32_t n) {
    uint64_t product = static_cast<uint64_t>(generator_()) * n;
    uint32_t low = static_cast<uint32_t>(product);
    if (low < n) {
        // Raw values whose low part falls below 2^32 mod n would make some results one draw likelier.
        const uint32_t threshold = (0u - n) % n;
        while (low < threshold) {
            product = static_cast<uint64_t>(generator_()) * n;
            low = static_cast<uint32_t>(product);
        }
    }
    return static_cast<uint32_t>(product >> 32);
}

int Random::Range(int minInclusive, int maxExclusive) {
    if (maxExclusive <= minInclusive) return minInclusive;
    // Up to 2^32 - 1 values: the span and the sum are worked out in 64 bits.
    const auto span = static_cast<uint32_t>(static_cast<int64_t>(maxExclusive) - minInclusive);
    return static_cast<int>(static_cast<int64_t>(minInclusive) + Below(span));
}

float Random::Range(float minInclusive, float maxInclusive) {
    if (maxInclusive <= minInclusive) return minInclusive;
    // 24 random bits over [0, 1] inclusive, so both ends can come out.
    const uint32_t bits = generator_() >> 8;
    const float t = static_cast<float>(bits) / static_cast<float>((1u << 24) - 1u);
    return minInclusive + (maxInclusive - minInclusive) * t;
}

}  // namespace engine
