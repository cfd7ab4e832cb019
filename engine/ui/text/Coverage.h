// A letter's shape as pixels, and the outline round it.
#pragma once

#include <cstdint>
#include <vector>

#include "engine/base/Geometry.h"

namespace engine {

// How much of each pixel is inked, from 0 to 255. Rows run from the top.
struct Coverage {
    Coverage() = default;
    Coverage(int width, int height, Vec2 pen)
        : width(width), height(height), pen(pen), ink(static_cast<size_t>(width) * height) {}

    uint8_t& at(int x, int y) { return ink[y * width + x]; }
    // 0 outside.
    uint8_t get(int x, int y) const { return x >= 0 && y >= 0 && x < width && y < height ? ink[y * width + x] : 0; }

    // Without its blank margins.
    Coverage trimmed() const;
    // Everything within `radius` pixels of the shape, so that corners come out round. The shape's inside is left
    // blank: a label that fades would show it through the letters.
    Coverage outline(float radius) const;

    int width = 0;
    int height = 0;
    Vec2 pen;  // Where the letter stands on the baseline, in pixels right of and below the top left.
    std::vector<uint8_t> ink;
};

}  // namespace engine
