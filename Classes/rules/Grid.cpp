/*
 * Stores the board as rows that grow on writing and stay as they are on reading. Columns are
 * shifted by kMargin, so x from -3 to 13 lands on index 0 to 16.
 */
#include "rules/Grid.h"

#include <stdexcept>
#include <string>

namespace rules {

Cells footprint(BubbleType type, IntVec2 cell) {
    const auto ring = hex::neighbors(cell);
    Cells cells{cell};
    const int covered = factsOf(type).cells;
    if (covered == 1 + std::ssize(ring)) cells.insert(cells.end(), ring.begin(), ring.end());
    // The ring ends with its two lower cells: for {5, 2} these are {4, 3} and {5, 3}, and a fourth
    // cell is {5, 4}.
    if (covered == 3 || covered == 4) cells.insert(cells.end(), ring.begin() + hex::LowerLeft, ring.end());
    if (covered == 4) cells.push_back({cell.x, cell.y + 2});
    return cells;
}

const Cell& Grid::operator[](IntVec2 cell) const {
    static constexpr Cell kNothing;
    return isHeld(cell) && cell.y < rows() ? rows_[cell.y][cell.x + kMargin] : kNothing;
}

Cell& Grid::at(IntVec2 cell) {
    if (!isHeld(cell)) {
        throw std::out_of_range("cell " + std::to_string(cell.x) + "," + std::to_string(cell.y) + " is off the grid");
    }
    // Growing may move the rows, so references to cells taken earlier no longer hold.
    if (cell.y >= rows()) rows_.resize(cell.y + 1);
    return rows_[cell.y][cell.x + kMargin];
}

void Grid::place(IntVec2 cell, Cell what) {
    // A type of 7 cells cannot stand in row 0: its ring reaches row -1, where at() throws.
    for (const IntVec2 covered : footprint(what.type, cell)) {
        at(covered) = covered == cell ? what : Cell{BubbleType::BossChild};
    }
}

Cells Grid::filled() const {
    Cells cells;
    for (int y = 0; y < rows(); ++y) {
        for (int x = -kMargin; x < hex::kColumns + kMargin; ++x) {
            if (!rows_[y][x + kMargin].isEmpty()) cells.push_back({x, y});
        }
    }
    return cells;
}

Cells Grid::ofType(BubbleType type) const {
    // A boss is found once, by its own cell.
    return where([&](IntVec2 cell) { return (*this)[cell].type == type; });
}

}  // namespace rules
