// Colours: bytes where the game names one, floats where the engine blends them.
#pragma once

#include <cstdint>

namespace engine {

struct Color {
    uint8_t r = 255;
    uint8_t g = 255;
    uint8_t b = 255;

    constexpr bool operator==(const Color&) const = default;
};

inline constexpr Color kWhite{255, 255, 255};
inline constexpr Color kBlack{0, 0, 0};

// Channels from 0 to 1, not premultiplied.
struct ColorF {
    float r = 1;
    float g = 1;
    float b = 1;
    float a = 1;

    // Brings bytes to the range 0 to 1. A channel of 51 gives 0.2, and so does an opacity of 51.
    static constexpr ColorF from(Color color, uint8_t opacity = 255) {
        constexpr float kUnit = 1.0f / 255;
        return {color.r * kUnit, color.g * kUnit, color.b * kUnit, opacity * kUnit};
    }

    constexpr bool operator==(const ColorF&) const = default;
    // These treat alpha like the other channels and do not clamp. A difference can be negative and
    // a sum can pass 1, which lets a blend such as from + (to - from) * t come out right.
    constexpr ColorF operator+(ColorF o) const { return {r + o.r, g + o.g, b + o.b, a + o.a}; }
    constexpr ColorF operator-(ColorF o) const { return {r - o.r, g - o.g, b - o.b, a - o.a}; }
    constexpr ColorF operator*(ColorF o) const { return {r * o.r, g * o.g, b * o.b, a * o.a}; }
    constexpr ColorF operator*(float factor) const { return {r * factor, g * factor, b * factor, a * factor}; }
};

}  // namespace engine
