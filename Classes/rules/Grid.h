// The grid as the rules see it: what stands in each cell, with no pictures and nothing that moves. The board, the level
// generator and the bot each ask the same rules of it (Shot.h).
#pragma once

#include <array>
#include <compare>
#include <vector>

#include "rules/Hex.h"
#include "rules/KindFacts.h"

namespace rules {

using Cells = std::vector<IntVec2>;

struct Cell {
    BubbleType type = BubbleType::None;
    int color = 0;  // A colour's number, from 1 (BubbleColor's, in the game); 0 for none.
    BubbleType overlay = BubbleType::None;

    bool isEmpty() const { return type == BubbleType::None; }
    bool isPlain() const { return type == BubbleType::Simple; }
    auto operator<=>(const Cell&) const = default;
};

// A spider's board swings, so its bubbles may hang this many cells beyond a row's ends.
inline constexpr int kMargin = 3;

// Within a row, from the top row down.
constexpr bool isOnField(IntVec2 cell) {
    return cell.y >= 0 && hex::isInRow(cell);
}

// The cells that a bubble of this type covers, its own first.
Cells footprint(BubbleType type, IntVec2 cell);

// Walks out from `from` as a match spreads, ring by ring: the neighbours of a cell that `reach` takes, in the order of
// hex::neighbors, and then the ring of each of those in turn. `reach(cell, wave)` takes a cell, and marks it as
// reached, or refuses it; the neighbours of `from` are wave 1, theirs wave 2, and so on.
template <class Reach>
void spread(IntVec2 from, Reach&& reach, int wave = 1) {
    std::array<IntVec2, hex::kDirections> taken;
    int count = 0;
    for (const IntVec2 next : hex::neighbors(from)) {
        if (reach(next, wave)) taken[count++] = next;
    }
    for (int i = 0; i < count; ++i) spread(taken[i], reach, wave + 1);
}

class Grid {
public:
    int rows() const { return static_cast<int>(rows_.size()); }
    // Empty off the grid.
    const Cell& operator[](IntVec2 cell) const;
    // The grid grows down to hold the cell. Throws std::out_of_range above the top or beyond the margins.
    Cell& at(IntVec2 cell);
    // Also marks the further cells of a boss.
    void place(IntVec2 cell, Cell what);

    // Row by row from the top, and from the left within a row.
    Cells filled() const;
    template <class Filter>
    Cells where(Filter accepts) const {
        Cells cells = filled();
        std::erase_if(cells, [&](IntVec2 cell) { return !accepts(cell); });
        return cells;
    }
    Cells ofType(BubbleType type) const;
    // `seeds`, and every bubble joined to them through cells that `accepts` takes, nearest first. (A match pops in
    // the order of spread(), which the board's waves follow.)
    template <class Filter>
    Cells spread(Cells seeds, Filter accepts) const;

    auto operator<=>(const Grid&) const = default;

private:
    static constexpr int kWidth = hex::kColumns + 2 * kMargin;
    static constexpr bool isHeld(IntVec2 cell) {
        return cell.y >= 0 && cell.x >= -kMargin && cell.x < hex::kColumns + kMargin;
    }

    std::vector<std::array<Cell, kWidth>> rows_;
};

template <class Filter>
Cells Grid::spread(Cells seeds, Filter accepts) const {
    std::vector<std::array<bool, kWidth>> isReached(rows_.size());
    const auto reached = [&](IntVec2 cell) -> auto& {
        return isReached[cell.y][cell.x + kMargin];
    };
    for (const IntVec2 seed : seeds) reached(seed) = true;
    for (size_t i = 0; i < seeds.size(); ++i) {
        for (const IntVec2 next : hex::neighbors(seeds[i])) {
            if ((*this)[next].isEmpty() || reached(next) || !accepts(next)) continue;
            reached(next) = true;
            seeds.push_back(next);
        }
    }
    return seeds;
}

}  // namespace rules
