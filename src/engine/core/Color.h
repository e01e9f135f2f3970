/*
 * Holds a colour value that defaults to opaque white and compares its components exactly; Clear is
 * transparent black, not transparent white.
 */
#pragma once

namespace engine {

// Linear RGBA with components in 0..1.
struct Color {
    float r = 1.0f, g = 1.0f, b = 1.0f, a = 1.0f;
    [[nodiscard]] bool operator==(const Color&) const = default;
    static constexpr Color White() { return {1, 1, 1, 1}; }
    static constexpr Color Black() { return {0, 0, 0, 1}; }
    static constexpr Color Red() { return {1, 0, 0, 1}; }
    static constexpr Color Clear() { return {0, 0, 0, 0}; }
};

}  // namespace engine
