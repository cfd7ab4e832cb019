// Boards drawn as text: a line for each row, and a word for each cell (rules/CellWords.h). Empty cells at a row's
// end may be left out.
#pragma once

#include <sstream>
#include <string>

#include "board/Board.h"
#include "board/level/Level.h"
#include "rules/CellWords.h"

namespace test {

inline BubbleData readWord(std::string_view word) {
    const CellWord cell = readCellWord(word);
    return {.kind = cell.kind, .overlay = cell.overlay};
}

inline std::string wordFor(BubbleKind kind, BubbleType overlay = BubbleType::None) {
    return cellWord(kind, overlay);
}

// Blank lines are no rows.
inline BoardSnapshot readBoard(std::string_view text) {
    BoardSnapshot bubbles;
    std::istringstream lines{std::string(text)};
    int y = 0;
    for (std::string line; std::getline(lines, line);) {
        std::istringstream words(line);
        int x = 0;
        for (std::string word; words >> word; ++x) {
            if (word != ".") bubbles.emplace_back(readWord(word)).cell = {x, y};
        }
        y += x > 0;
    }
    return bubbles;
}

// Bubbles beyond the left end of a row are left out.
inline std::string drawBoard(const BoardSnapshot& bubbles) {
    std::vector<std::vector<std::string>> rows;
    for (const BubbleData& data : bubbles) {
        if (data.cell.x < 0) continue;
        rows.resize(std::max<size_t>(rows.size(), data.cell.y + 1));
        auto& row = rows[data.cell.y];
        row.resize(std::max<size_t>(row.size(), data.cell.x + 1), ".");
        row[data.cell.x] = wordFor(data.kind, data.overlay);
    }
    std::string text;
    for (int y = 0; const auto& row : rows) {
        text += hex::parity(y++) ? "\n " : "\n";
        for (const std::string& word : row) text += word + " ";
    }
    return text;
}

struct TextLevel {
    std::string board;
    std::string shots;  // The first bubbles of the decks, as words.
    LevelMode mode = LevelMode::Rescue;
    int moves = 20;
    int targets = 99;
    List<int> comboGoals = {99};
};

// A level file to load first. fillIn() then puts the text in its place, in the very colours that it names.
inline constexpr std::string_view kBlankLevel = R"([0, [0,1,1,1,0,1,2,3,1,2,3], 0, [0,"1_1/"], [0,""], [0,0]])";

inline void fillIn(Level& level, const TextLevel& text) {
    using enum BubbleColor;
    level.mode = text.mode;
    level.moveCount = level.remainMove = level.movesTotal = text.moves;
    level.targetCount = text.targets;
    level.comboGoods = text.comboGoals;
    level.cannonBubbles = level.randomBubbles = {{Red, 25}, {Green, 25}, {Yellow, 25}, {Blue, 25}};
    level.colorQuota = {};
    level.mapBubbles = level.overlapBubbles = {};
    for (const BubbleData& data : readBoard(text.board)) {
        if (data.kind.type != BubbleType::BossChild) level.mapBubbles.push_back({data.cell, data.kind});
        if (data.overlay != BubbleType::None) level.overlapBubbles.push_back({data.cell, {data.overlay}});
    }
    level.headDecks = {};
    for (const BubbleData& data : readBoard(text.shots)) level.headDecks.push_back(data.kind);
}

}  // namespace test
