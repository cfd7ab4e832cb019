/*
 * Answers questions about a finished grid and writes it out as a level file. json() draws on
 * colors() and targets(), so the file's colour list and target count follow from the grid and mode
 * and are not stored in the Layout.
 */
#include "tools/levels/generator/Layout.h"

#include <fmt/format.h>

#include <algorithm>
#include <set>

#include "rules/Shot.h"

namespace levels {
namespace {

using enum BubbleType;

// The last digit is the colour, so colours must stay below 10: index 12 with colour 3 gives 123.
int codeOf(BubbleType type, int color = 0) {
    return indexOf(type) * 10 + color;
}

// A list as level files write it, with `format` round each number.
std::string itemText(const std::vector<int>& numbers, fmt::format_string<int> format) {
    std::string text;
    // The move makes the argument an int rvalue, as format_string<int> expects; a plain `number`
    // would be deduced as int&.
    for (int number : numbers) text += fmt::format(format, std::move(number));
    return text.empty() ? "null" : text;
}

}  // namespace

bool survivesSwing(IntVec2 cell) {
    constexpr int kLowestRow = 11;
    const float sideways = static_cast<float>(std::abs(across(cell))) * hex::kRadius;
    const float depth = hex::kRadius + static_cast<float>(cell.y) * hex::kRowHeight;
    // The deeper a cell lies, the nearer the middle it must be. Row 0 admits the spider's cell
    // alone.
    return cell == kSpiderCell || (cell.y > 0 && cell.y <= kLowestRow && sideways * 0.995f + depth * 0.105f <= 327);
}

// --- Layout

std::vector<int> Layout::colors() const {
    // The set drops duplicates and sorts; Catalogue::layout() relies on the highest colour coming
    // last.
    std::set<int> shown;
    for (const IntVec2 cell : grid.ofType(Simple)) shown.insert(grid[cell].color);
    return {shown.begin(), shown.end()};
}

Cells Layout::targets() const {
    return grid.where([this](IntVec2 cell) {
        const BubbleType type = grid[cell].type;
        if (mode == LevelMode::Feathers) return cell.y == 0 && type == Simple;
        return factsOf(type).target.has_value();
    });
}

Cells Layout::loose() const {
    return rules::loose(grid, mode);
}

std::string Layout::json(int moves, bool isHard) const {
    // Needs at least one filled cell. Empty rows below the last bubble are left out.
    const int rows = grid.filled().back().y + 1;
    // Colours 1 and 3 give "11_10/13_10/".
    const std::string evenOdds = itemText(colors(), "1{}_10/");
    // The scores and rewards by star are there for the format's sake: stars come from spare moves and combos.
    std::string text = fmt::format(R"([0,[0,{},{},{},{:d},1000,2000,3000,0,0,0],0,[0,"{}"],[0,"{}"],[0,{}],)",
                                   static_cast<int>(mode), moves, targets().size(), isHard, evenOdds, evenOdds, rows);
    for (int y = 0; y < rows; ++y) {
        text += hex::parity(y) ? "\n[0,0" : "\n[0";
        for (int x = 0; x < hex::kColumns; ++x) {
            const Cell& cell = grid[{x, y}];
            // A BossChild cell is written as 0, though its overlay is kept.
            text +=
                fmt::format(",{},{}", cell.type == BossChild ? 0 : codeOf(cell.type, cell.color), codeOf(cell.overlay));
        }
        text += "],";
    }
    return text + fmt::format("\n[0,0],[0,\"{}\"],[0,\"null\"],[0,\"null\"],[0,\"{}\"]]\n",
                              itemText(firstShots, "1{}/"), itemText(comboGoals, "{}/"));
}

}  // namespace levels
