#include "tools/levels/generator/Layout.h"

#include <fmt/format.h>

#include <algorithm>
#include <set>

namespace levels {
namespace {

using enum BubbleType;

int codeOf(BubbleType type, int color = 0) {
    return indexOf(type) * 10 + color;
}

// A list as level files write it, with `format` round each number.
std::string itemText(const std::vector<int>& numbers, fmt::format_string<int> format) {
    std::string text;
    for (int number : numbers) text += fmt::format(format, std::move(number));
    return text.empty() ? "null" : text;
}

}  // namespace

bool survivesSwing(IntVec2 cell) {
    constexpr int kLowestRow = 11;
    const float sideways = static_cast<float>(std::abs(across(cell))) * hex::kRadius;
    const float depth = hex::kRadius + static_cast<float>(cell.y) * hex::kRowHeight;
    return cell == kSpiderCell || (cell.y > 0 && cell.y <= kLowestRow && sideways * 0.995f + depth * 0.105f <= 327);
}

Cells footprint(BubbleType type, IntVec2 cell) {
    const auto ring = hex::neighbors(cell);
    Cells cells{cell};
    const int covered = factsOf(type).cells;
    if (covered == 1 + std::ssize(ring)) cells.insert(cells.end(), ring.begin(), ring.end());
    if (covered == 3 || covered == 4) cells.insert(cells.end(), ring.begin() + hex::LowerLeft, ring.end());
    if (covered == 4) cells.push_back({cell.x, cell.y + 2});
    return cells;
}

// --- Grid

const Cell& Grid::operator[](IntVec2 cell) const {
    static constexpr Cell kNothing;
    return isOnField(cell) && cell.y < rows() ? rows_[cell.y][cell.x] : kNothing;
}

Cell& Grid::at(IntVec2 cell) {
    if (!isOnField(cell)) throw std::out_of_range(fmt::format("cell {},{} is off the field", cell.x, cell.y));
    if (cell.y >= rows()) rows_.resize(cell.y + 1);
    return rows_[cell.y][cell.x];
}

void Grid::place(IntVec2 cell, Cell what) {
    for (const IntVec2 covered : footprint(what.type, cell)) at(covered) = covered == cell ? what : Cell{BossChild};
}

Cells Grid::filled() const {
    Cells cells;
    for (int y = 0; y < rows(); ++y) {
        for (int x = 0; x < hex::rowLength(y); ++x) {
            if (!rows_[y][x].isEmpty()) cells.push_back({x, y});
        }
    }
    return cells;
}

Cells Grid::ofType(BubbleType type) const {
    return where([&](IntVec2 cell) { return (*this)[cell].type == type; });
}

// --- Layout

std::vector<int> Layout::colors() const {
    std::set<int> shown;
    for (const IntVec2 cell : grid.ofType(Simple)) shown.insert(grid[cell].color);
    return {shown.begin(), shown.end()};
}

Cells Layout::targets() const {
    return grid.where([this](IntVec2 cell) {
        const BubbleType type = grid[cell].type;
        if (mode == Mode::Feathers) return cell.y == 0 && type == Simple;
        return factsOf(type).target.has_value();
    });
}

Cells Layout::loose() const {
    const Cells anchors =
        grid.where([this](IntVec2 cell) { return holdsItsCluster(levelMode(mode), grid[cell].type, cell.y); });
    Grid rest = grid;
    for (const IntVec2 held : grid.spread(anchors, [](IntVec2) { return true; })) rest.at(held) = {};
    return rest.filled();
}

std::string Layout::json(int moves, bool isHard) const {
    const int rows = grid.filled().back().y + 1;
    const std::string evenOdds = itemText(colors(), "1{}_10/");
    // The scores and rewards by star are there for the format's sake: stars come from spare moves and combos.
    std::string text = fmt::format(R"([0,[0,{},{},{},{:d},1000,2000,3000,0,0,0],0,[0,"{}"],[0,"{}"],[0,{}],)",
                                   static_cast<int>(mode), moves, targets().size(), isHard, evenOdds, evenOdds, rows);
    for (int y = 0; y < rows; ++y) {
        text += hex::parity(y) ? "\n[0,0" : "\n[0";
        for (int x = 0; x < hex::kColumns; ++x) {
            const Cell& cell = grid[{x, y}];
            text +=
                fmt::format(",{},{}", cell.type == BossChild ? 0 : codeOf(cell.type, cell.color), codeOf(cell.overlay));
        }
        text += "],";
    }
    return text + fmt::format("\n[0,0],[0,\"{}\"],[0,\"null\"],[0,\"null\"],[0,\"{}\"]]\n",
                              itemText(firstShots, "1{}/"), itemText(comboGoals, "{}/"));
}

}  // namespace levels
