/*
 * Finds the falling bubbles by emptying, in a copy of the grid, every cell that is held.
 */
#include "rules/Shot.h"

namespace rules {

Cells loose(const Grid& grid, LevelMode mode) {
    Grid rest = grid;
    const auto holds = [&](IntVec2 cell) { return holdsItsCluster(mode, grid[cell].type, cell.y); };
    for (const IntVec2 cell : held(grid, holds)) rest.at(cell) = {};
    return rest.filled();
}

}  // namespace rules
