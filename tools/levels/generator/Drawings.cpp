#include "tools/levels/generator/Drawings.h"

#include <fmt/format.h>

#include <algorithm>
#include <fstream>
#include <iterator>
#include <sstream>

namespace levels {
namespace {

using enum BubbleType;
using Words = std::vector<std::string>;

constexpr std::string_view kColorLetters = "rgybps";
constexpr std::string_view kModeNames[] = {"chicks", "feathers", "spider", "fox", "birds"};

struct Sign {
    char letter;
    BubbleType type;
};

// The last four follow a colour's letter.
constexpr Sign kSigns[] = {
    {'.', None},       {'K', Chameleon}, {'C', WhiteChick},  {'3', WhiteBoss3},  {'4', WhiteBoss4}, {'7', WhiteBoss7},
    {':', BossChild},  {'F', Fox},       {'S', SpiderWhite}, {'O', Rock},        {'*', Rainbow},    {'Q', Frog},
    {'W', Waterwheel}, {'L', Missile},   {'B', Bomb},        {'M', Mud},         {'+', Bonus},      {'N', BombSnail},
    {'?', MysteryBox}, {'T', Tornado},   {'o', AirBubble},   {'V', WhiteBird},   {'E', BirdEgg},    {'X', Spike},
    {'#', Straw},      {'@', Snail},     {'~', MuddySlime},  {'=', ColorBucket},
};

BubbleType typeOf(char letter) {
    const Sign* sign = std::ranges::find(kSigns, letter, &Sign::letter);
    if (sign == std::end(kSigns)) throw std::runtime_error(fmt::format("{} stands for nothing", letter));
    return sign->type;
}

char letterOf(BubbleType type) {
    return std::ranges::find(kSigns, type, &Sign::type)->letter;
}

Cell parseCell(std::string_view word) {
    const size_t color = kColorLetters.find(word[0]);
    if (color == std::string_view::npos) return {typeOf(word[0])};
    Cell cell{Simple, static_cast<int>(color) + 1};
    if (word.size() > 1) (typeOf(word[1]) == ColorBucket ? cell.type : cell.overlay) = typeOf(word[1]);
    return cell;
}

// "= NAME [MODE] [shots COLOUR...] [combos GOAL...]"
Layout parseHeading(const Words& words) {
    Layout layout;
    layout.shape = words.at(1);
    std::string_view list;
    for (const std::string& word : Words(words.begin() + 2, words.end())) {
        if (const auto* mode = std::ranges::find(kModeNames, word); mode != std::end(kModeNames)) {
            layout.mode = static_cast<Mode>(mode - kModeNames + 1);
        } else if (word == "shots" || word == "combos") {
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
    const int y = grid.rows();
    const int length = hex::rowLength(y);
    const int given = static_cast<int>(words.size());
    if (given != length && given != (length + 1) / 2) {
        throw std::runtime_error(
            fmt::format("this row takes {} cells, or {} to be mirrored", length, (length + 1) / 2));
    }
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
        text.append(hex::parity(y), ' ');
        for (int x = 0; x < hex::rowLength(y); ++x) {
            const Cell& cell = grid[{x, y}];
            const BubbleType mark = cell.type == ColorBucket ? cell.type : cell.overlay;
            text += cell.color ? kColorLetters[cell.color - 1] : letterOf(cell.type);
            text += mark == None ? " " : fmt::format("{} ", letterOf(mark));
        }
        text.back() = '\n';
    }
    return text;
}

}  // namespace levels
