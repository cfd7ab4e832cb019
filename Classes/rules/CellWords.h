// Boards drawn as text, a word for each cell, as the tests and the level generator write them (docs/levels.md has the
// legend). A word is a colour's letter if it has one, a kind's letter (KindFacts::letter; none for a plain bubble),
// and an overlay's sign if it wears one: "r", "r=" (a red paint bucket), "b#" (blue, in straw). "." is an empty cell.
// The letters may come in any order.
#pragma once

#include <optional>
#include <string>
#include <string_view>

#include "rules/KindFacts.h"

struct CellWord {
    BubbleKind kind;
    BubbleType overlay = BubbleType::None;

    constexpr bool operator==(const CellWord&) const = default;
};

// By BubbleColor, from red.
inline constexpr std::string_view kColorLetters = "rgybps";

// Nothing for a letter that stands for no kind.
constexpr std::optional<BubbleType> kindOfLetter(char letter) {
    for (int type = 0; type < kBubbleTypeCount; ++type) {
        if (letter != 0 && factsOf(static_cast<BubbleType>(type)).letter == letter)
            return static_cast<BubbleType>(type);
    }
    return std::nullopt;
}

// The first letter that stands for nothing, if there is one.
constexpr std::optional<char> findStrayLetter(std::string_view word) {
    if (word == ".") return std::nullopt;
    for (const char letter : word) {
        if (kColorLetters.find(letter) == std::string_view::npos && !kindOfLetter(letter)) return letter;
    }
    return std::nullopt;
}

// The cell that a word stands for: "." for an empty one. A word without a kind's letter is a plain bubble. Letters that
// stand for nothing are passed over (findStrayLetter() finds them).
constexpr CellWord readCellWord(std::string_view word) {
    if (word == ".") return {};
    CellWord cell{.kind = {BubbleType::Simple}};
    for (const char letter : word) {
        if (const size_t color = kColorLetters.find(letter); color != std::string_view::npos) {
            cell.kind.color = static_cast<BubbleColor>(color + 1);
        } else if (const std::optional<BubbleType> type = kindOfLetter(letter)) {
            (isOverlay(*type) ? cell.overlay : cell.kind.type) = *type;
        }
    }
    return cell;
}

// The word for a cell, in the order colour, kind, overlay.
inline std::string cellWord(BubbleKind kind, BubbleType overlay = BubbleType::None) {
    if (kind.type == BubbleType::None && overlay == BubbleType::None) return ".";
    std::string word;
    if (kind.color != BubbleColor::None) word += kColorLetters.at(indexOf(kind.color) - 1);
    for (const BubbleType type : {kind.type, overlay}) {
        if (const char letter = factsOf(type).letter) word += letter;
    }
    return word;
}
