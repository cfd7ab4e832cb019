// A cell of the grid: x along the row, y the row from the top.
#pragma once

struct IntVec2 {
    int x = 0;
    int y = 0;

    static const IntVec2 ZERO;
    static const IntVec2 ONE;
    static const IntVec2 MINUS_ONE;

    constexpr bool operator==(const IntVec2&) const = default;
    constexpr IntVec2 operator+(IntVec2 other) const { return {x + other.x, y + other.y}; }
};

inline constexpr IntVec2 IntVec2::ZERO{0, 0};
inline constexpr IntVec2 IntVec2::ONE{1, 1};
inline constexpr IntVec2 IntVec2::MINUS_ONE{-1, -1};
