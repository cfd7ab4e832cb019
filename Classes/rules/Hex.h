// The shape of the hexagonal grid. Even rows have 11 cells; odd rows have 10, shifted right by half a bubble.
#pragma once

#include <array>
#include <numbers>

#include "rules/IntVec2.h"

namespace hex {

inline constexpr int kColumns = 11;
inline constexpr float kFieldWidth = 720;
inline constexpr float kRadius = kFieldWidth / (2 * kColumns);
inline constexpr float kRowHeight = kRadius * std::numbers::sqrt3_v<float>;

// The order of every walk round a cell.
enum Direction { UpperLeft, UpperRight, Left, Right, LowerLeft, LowerRight, kDirections };

// By row parity, then direction.
inline constexpr std::array<IntVec2, kDirections> kOffsets[2] = {
    {{{-1, -1}, {0, -1}, {-1, 0}, {1, 0}, {-1, 1}, {0, 1}}},
    {{{0, -1}, {1, -1}, {-1, 0}, {1, 0}, {0, 1}, {1, 1}}},
};

constexpr int parity(int row) {
    return row & 1;
}

constexpr int rowLength(int row) {
    return kColumns - parity(row);
}

constexpr bool isInRow(IntVec2 cell) {
    return cell.x >= 0 && cell.x < rowLength(cell.y);
}

constexpr IntVec2 neighbor(IntVec2 cell, Direction direction) {
    return cell + kOffsets[parity(cell.y)][direction];
}

constexpr std::array<IntVec2, kDirections> neighbors(IntVec2 cell) {
    std::array<IntVec2, kDirections> cells;
    for (int direction = 0; direction < kDirections; ++direction) {
        cells[direction] = neighbor(cell, static_cast<Direction>(direction));
    }
    return cells;
}

}  // namespace hex
