// The words in which the tests and the level generator draw boards, read from the table of kinds.
#include <gmock/gmock.h>

#include <set>

#include "rules/CellWords.h"

namespace test {
namespace {

TEST(CellWords, EveryKindHasAWordOfItsOwnThatReadsBack) {
    std::set<std::string> words;
    for (int index = 0; index < kBubbleTypeCount; ++index) {
        const auto type = static_cast<BubbleType>(index);
        SCOPED_TRACE(factsOf(type).name);
        // An overlay fills the cell's second field, over a blue simple bubble; any other kind
        // fills the first, also in blue.
        CellWord cell = isOverlay(type) ? CellWord{{BubbleType::Simple, BubbleColor::Blue}, type}
                                        : CellWord{{type, BubbleColor::Blue}};
        // An empty cell carries no colour, so the blue set above is dropped before the word is
        // made and compared.
        if (type == BubbleType::None) cell = {};
        const std::string word = cellWord(cell.kind, cell.overlay);
        // `insert` reports false for a word already in the set, so each kind is held against all
        // those before it.
        EXPECT_TRUE(words.insert(word).second) << word << " stands for two kinds";
        EXPECT_EQ(readCellWord(word), cell) << word;
        EXPECT_EQ(findStrayLetter(word), std::nullopt) << word;
    }
}

TEST(CellWords, TheLettersMayComeInAnyOrder) {
    using enum BubbleType;
    // `y=` and `=y` must give the same cell. `K` has no colour letter, so its colour keeps the
    // default.
    const struct {
        std::string_view word;
        CellWord cell;
    } kCases[] = {
        {"r", {{Simple, BubbleColor::Red}}},
        {"y=", {{ColorBucket, BubbleColor::Yellow}}},
        {"=y", {{ColorBucket, BubbleColor::Yellow}}},
        {"#b", {{Simple, BubbleColor::Blue}, Straw}},
        {"pF", {{Fox, BubbleColor::Purple}}},
        {"K", {{Chameleon}}},
        {".", {}},
    };
    for (const auto& [word, cell] : kCases) EXPECT_EQ(readCellWord(word), cell) << word;
}

TEST(CellWords, ALetterThatStandsForNothingIsFound) {
    EXPECT_EQ(findStrayLetter("r!"), '!');
    EXPECT_EQ(findStrayLetter("Zr"), 'Z');
    EXPECT_EQ(findStrayLetter("r#"), std::nullopt);
}

}  // namespace
}  // namespace test
