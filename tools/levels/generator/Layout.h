// A level as its designer sees it: a grid of cells, and the few settings that go with it.
#pragma once

#include <string>
#include <vector>

#include "rules/Grid.h"

namespace levels {

using rules::Cell;
using rules::Cells;
using rules::footprint;
using rules::Grid;
using rules::isOnField;

inline constexpr IntVec2 kSpiderCell{5, 0};

// Half bubbles to the right of the field's middle: -10 to 10.
constexpr int across(IntVec2 cell) {
    return 2 * cell.x + hex::parity(cell.y) - (hex::kColumns - 1);
}

constexpr IntVec2 mirrored(IntVec2 cell) {
    return {hex::rowLength(cell.y) - 1 - cell.x, cell.y};
}

// The steps between two cells that lie so many half bubbles and rows apart.
constexpr int steps(int halves, int rows) {
    const int sideways = halves < 0 ? -halves : halves;
    const int down = rows < 0 ? -rows : rows;
    return sideways > down ? (sideways + down) / 2 : down;
}

constexpr int steps(IntVec2 a, IntVec2 b) {
    return steps(across(a) - across(b), a.y - b.y);
}

// Whether a bubble there stays clear of the walls, the top and the cannon while a spider's board swings.
bool survivesSwing(IntVec2 cell);

struct Layout {
    std::string shape;  // The name of its shape family, or of its drawing.
    LevelMode mode = LevelMode::Feathers;
    Grid grid;
    std::vector<int> firstShots;  // Colours.
    std::vector<int> comboGoals;  // When empty, the game shuffles its own.

    // The cannon deals those that the grid shows.
    std::vector<int> colors() const;
    Cells targets() const;
    // The bubbles that would fall at once.
    Cells loose() const;
    // The level file.
    std::string json(int moves, bool isHard) const;
};

}  // namespace levels
