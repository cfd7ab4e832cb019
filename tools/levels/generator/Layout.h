// A level as its designer sees it: a grid of cells, and the few settings that go with it.
#pragma once

#include <string>
#include <vector>

#include "board/geometry/Hex.h"
#include "board/level/KindFacts.h"

namespace levels {

// As level files number them.
enum class Mode { Chicks = 1, Feathers, Spider, Fox, Birds };

constexpr LevelMode levelMode(Mode mode) {
    return static_cast<LevelMode>(mode);
}

struct Cell {
    BubbleType type = BubbleType::None;
    int color = 0;  // From 1. The game deals the actual colours afresh for every try.
    BubbleType overlay = BubbleType::None;

    bool isEmpty() const { return type == BubbleType::None; }
    bool isPlain() const { return type == BubbleType::Simple; }
    auto operator<=>(const Cell&) const = default;
};

using Cells = std::vector<IntVec2>;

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

constexpr bool isOnField(IntVec2 cell) {
    return cell.y >= 0 && hex::isInRow(cell);
}

// Whether a bubble there stays clear of the walls, the top and the cannon while a spider's board swings.
bool survivesSwing(IntVec2 cell);

// The cells that a bubble of this type covers, its own first.
Cells footprint(BubbleType type, IntVec2 cell);

class Grid {
public:
    int rows() const { return static_cast<int>(rows_.size()); }
    // Empty off the grid.
    const Cell& operator[](IntVec2 cell) const;
    // The grid grows to hold the cell.
    Cell& at(IntVec2 cell);
    // Also marks the further cells of a boss.
    void place(IntVec2 cell, Cell what);

    // Row by row from the top.
    Cells filled() const;
    template <class Filter>
    Cells where(Filter accepts) const {
        Cells cells = filled();
        std::erase_if(cells, [&](IntVec2 cell) { return !accepts(cell); });
        return cells;
    }
    Cells ofType(BubbleType type) const;
    // `seeds`, and every bubble joined to them through accepted cells, nearest first.
    template <class Filter>
    Cells spread(Cells seeds, Filter accepts) const;

    auto operator<=>(const Grid&) const = default;

private:
    std::vector<std::array<Cell, hex::kColumns>> rows_;
};

struct Layout {
    std::string shape;  // The name of its shape family, or of its drawing.
    Mode mode = Mode::Feathers;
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

template <class Filter>
Cells Grid::spread(Cells seeds, Filter accepts) const {
    std::vector<std::array<bool, hex::kColumns>> isReached(rows_.size());
    for (const IntVec2 seed : seeds) isReached[seed.y][seed.x] = true;
    for (size_t i = 0; i < seeds.size(); ++i) {
        for (const IntVec2 next : hex::neighbors(seeds[i])) {
            if ((*this)[next].isEmpty() || isReached[next.y][next.x] || !accepts(next)) continue;
            isReached[next.y][next.x] = true;
            seeds.push_back(next);
        }
    }
    return seeds;
}

}  // namespace levels
