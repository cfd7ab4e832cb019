/*
 * Turns text drawings into layouts, and a grid back into text. readDrawings() splits each line
 * into words: a heading opens a new Layout, and the rows after it are added to the grid of the
 * latest one. The helpers throw bare reasons, and readDrawings() puts the file and line in front.
 * draw() writes rows that addRow() can read, but no heading.
 */
#include "tools/levels/generator/Drawings.h"

#include <fmt/format.h>

#include <algorithm>
#include <fstream>
#include <iterator>
#include <sstream>

#include "rules/CellWords.h"

namespace levels {
namespace {

using enum BubbleType;
using Words = std::vector<std::string>;

// In the order of LevelMode, which counts from 1: "fox" at index 3 becomes mode 4.
constexpr std::string_view kModeNames[] = {"chicks", "feathers", "spider", "fox", "birds"};

Cell parseCell(std::string_view word) {
    if (const std::optional<char> stray = findStrayLetter(word)) {
        throw std::runtime_error(fmt::format("{} stands for nothing", *stray));
    }
    const CellWord cell = readCellWord(word);
    return {cell.kind.type, indexOf(cell.kind.color), cell.overlay};
}

// "= NAME [MODE] [shots COLOUR...] [combos GOAL...]"
Layout parseHeading(const Words& words) {
    // at() throws for a heading without a name, which also keeps words.begin() + 2 below within
    // the vector.
    Layout layout;
    layout.shape = words.at(1);
    std::string_view list;
    for (const std::string& word : Words(words.begin() + 2, words.end())) {
        if (const auto* mode = std::ranges::find(kModeNames, word); mode != std::end(kModeNames)) {
            layout.mode = static_cast<LevelMode>(mode - kModeNames + 1);
        } else if (word == "shots" || word == "combos") {
            // From here on, words that name no mode go to this list. "= boat fox combos 3 5" gives
            // mode 4 and the goals 3 and 5.
            list = word == "shots" ? "shots" : "combos";
        } else if (list == "shots") {
            layout.firstShots.push_back(parseCell(word).color);
        } else if (list == "combos") {
            layout.comboGoals.push_back(std::stoi(word));
        } else {
            throw std::runtime_error(word + " is no mode");
        }
    }
    return layout;
}

// A row that stops at the middle is mirrored.
void addRow(Grid& grid, const Words& words) {
    // The new row's index decides its length, so rows must be added from the top down.
    const int y = grid.rows();
    const int length = hex::rowLength(y);
    const int given = static_cast<int>(words.size());
    if (given != length && given != (length + 1) / 2) {
        throw std::runtime_error(
            fmt::format("this row takes {} cells, or {} to be mirrored", length, (length + 1) / 2));
    }
    // With 6 words for a row of 11, x = 6 takes word 4 and x = 10 takes word 0; the middle cell,
    // word 5, is used once.
    for (int x = 0; x < length; ++x) grid.at({x, y}) = parseCell(words[x < given ? x : length - 1 - x]);
}

}  // namespace

std::vector<Layout> readDrawings(const std::filesystem::path& file) {
    std::ifstream text(file);
    if (!text) throw std::runtime_error("cannot read " + file.string());
    std::vector<Layout> drawings;
    int number = 1;
    for (std::string line; std::getline(text, line); ++number) {
        std::istringstream stream(line);
        const Words words(std::istream_iterator<std::string>{stream}, {});
        // Here "#" must stand as a word of its own. Skipped lines still count towards the number,
        // and a blank one does not end a drawing.
        if (words.empty() || words[0] == "#") continue;
        try {
            if (words[0] == "=") {
                drawings.push_back(parseHeading(words));
            } else if (drawings.empty()) {
                throw std::runtime_error("a drawing starts with a heading");
            } else {
                addRow(drawings.back().grid, words);
            }
        } catch (const std::exception& fault) {
            throw std::runtime_error(fmt::format("{}:{}: {}", file.string(), number, fault.what()));
        }
    }
    return drawings;
}

std::string draw(const Grid& grid) {
    std::string text;
    for (int y = 0; y < grid.rows(); ++y) {
        // The indent only shows the stagger of the rows; reading splits at white space and ignores
        // it.
        text.append(hex::parity(y), ' ');
        for (int x = 0; x < hex::rowLength(y); ++x) {
            const Cell& cell = grid[{x, y}];
            text += cellWord({cell.type, static_cast<BubbleColor>(cell.color)}, cell.overlay) + ' ';
        }
        // Each cell leaves a space behind it, and the row's last one becomes the line break.
        text.back() = '\n';
    }
    return text;
}

}  // namespace levels
