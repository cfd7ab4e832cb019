// The rules of the grid, asked of a grid with no board and no scene.
#include <gmock/gmock.h>

#include <sstream>

#include "rules/CellWords.h"
#include "rules/Shot.h"

namespace {

using namespace rules;
using enum BubbleType;
using testing::ElementsAre;
using testing::IsEmpty;

// A line for each row and a word for each cell, as in the tests of the board. A row may start beyond its left end,
// as a spider's bubbles may hang: `firstX` is the column of its first word.
Grid gridOf(std::string_view text, int firstX = 0) {
    Grid grid;
    std::istringstream lines{std::string(text)};
    int y = 0;
    for (std::string line; std::getline(lines, line); ++y) {
        std::istringstream words(line);
        int x = firstX;
        for (std::string word; words >> word; ++x) {
            const CellWord cell = readCellWord(word);
            if (word != ".") grid.at({x, y}) = {cell.kind.type, indexOf(cell.kind.color), cell.overlay};
        }
    }
    return grid;
}

TEST(Spread, WalksARingAndThenTheRingOfEachCellInTurnNamingItsWave) {
    // From the red at 0,0: its ring holds 1,0 and 0,1; 1,0's ring then adds 2,0 and 1,1, before 0,1's adds 0,2.
    const Grid grid = gridOf("r r r \n r r \n r");
    std::vector<std::pair<IntVec2, int>> walked;
    std::vector<IntVec2> reached{{0, 0}};
    spread({0, 0}, [&](IntVec2 cell, int wave) {
        if (grid[cell].isEmpty() || std::ranges::find(reached, cell) != reached.end()) return false;
        reached.push_back(cell);
        walked.emplace_back(cell, wave);
        return true;
    });
    EXPECT_THAT(walked,
                ElementsAre(std::pair(IntVec2{1, 0}, 1), std::pair(IntVec2{0, 1}, 1), std::pair(IntVec2{2, 0}, 2),
                            std::pair(IntVec2{1, 1}, 2), std::pair(IntVec2{0, 2}, 2)));
}

TEST(Grid, SpreadsNearestFirstOnlyThroughAcceptedCells) {
    const Grid grid = gridOf("r r b r \n r . r");
    const auto isRed = [&](IntVec2 cell) { return grid[cell].color == indexOf(BubbleColor::Red); };
    EXPECT_THAT(grid.spread({{0, 0}}, isRed), ElementsAre(IntVec2{0, 0}, IntVec2{1, 0}, IntVec2{0, 1}));
    EXPECT_THAT(grid.spread({{3, 0}}, isRed), ElementsAre(IntVec2{3, 0}, IntVec2{2, 1}));
}

TEST(Grid, HoldsCellsBeyondTheRowsEndsWithinItsMarginsAndNoFurther) {
    Grid grid = gridOf("r r", -kMargin);
    EXPECT_THAT(grid.filled(), ElementsAre(IntVec2{-3, 0}, IntVec2{-2, 0}));
    EXPECT_FALSE(isOnField({-3, 0}));
    EXPECT_NO_THROW(grid.at({hex::kColumns + kMargin - 1, 4}));
    EXPECT_THROW(grid.at({-kMargin - 1, 0}), std::out_of_range);
    EXPECT_THROW(grid.at({hex::kColumns + kMargin, 0}), std::out_of_range);
    EXPECT_THROW(grid.at({0, -1}), std::out_of_range);
    EXPECT_TRUE((grid[{-kMargin - 1, 0}].isEmpty()));
}

TEST(Grid, ABossCoversItsCellsWithItsFurtherCells) {
    const struct {
        BubbleType boss;
        std::vector<IntVec2> covered;
    } kBosses[] = {
        {WhiteBoss3, {{4, 2}, {3, 3}, {4, 3}}},
        {WhiteBoss4, {{4, 2}, {3, 3}, {4, 3}, {4, 4}}},
        {WhiteBoss7, {{4, 2}, {3, 1}, {4, 1}, {3, 2}, {5, 2}, {3, 3}, {4, 3}}},
        {Fox, {{4, 2}, {3, 1}, {4, 1}, {3, 2}, {5, 2}, {3, 3}, {4, 3}}},
    };
    for (const auto& [boss, covered] : kBosses) {
        Grid grid;
        grid.place({4, 2}, {boss});
        EXPECT_EQ(footprint(boss, {4, 2}), covered) << factsOf(boss).name;
        std::vector<IntVec2> marked;
        for (const IntVec2 cell : grid.filled()) {
            if (grid[cell].type == BossChild) marked.push_back(cell);
        }
        EXPECT_EQ(std::ssize(marked) + 1, factsOf(boss).cells) << factsOf(boss).name;
        EXPECT_EQ((grid[{4, 2}].type), boss);
    }
}

TEST(Shot, WhatFallsDependsOnWhatHoldsInTheMode) {
    // A chain hangs from the top row, and so does the spider, which a fox holds too; a green hangs from nothing.
    const Grid grid = gridOf("r . . . . S \n r . . . y b \n b . . . F \n . . . . . . . . g");
    const std::vector<IntVec2> chain{{0, 0}, {0, 1}, {0, 2}, {8, 3}};
    const struct {
        LevelMode mode;
        std::vector<IntVec2> loose;
    } kModes[] = {
        {LevelMode::Rescue, {{8, 3}}}, {LevelMode::Feathers, {{8, 3}}}, {LevelMode::BirdRescue, {{8, 3}}},
        {LevelMode::Spider, chain},    {LevelMode::Fox, chain},         {LevelMode{9}, {}},
    };
    for (const auto& [mode, falls] : kModes) {
        EXPECT_EQ(loose(grid, mode), falls) << static_cast<int>(mode);
    }
}

TEST(Shot, EachKindReachesWhatItsRuleSays) {
    const struct {
        BubbleType type;
        Reach reach;
    } kReaches[] = {
        {Bomb, Reach::Ring},   {BombSnail, Reach::Ring},        {BoosterBorm, Reach::Ring}, {Missile, Reach::Row},
        {Simple, Reach::None}, {BoosterRainbow, Reach::Colors}, {Fox, Reach::None},         {Tornado, Reach::None},
    };
    for (const auto& [type, reach] : kReaches) EXPECT_EQ(reachOf(type), reach) << factsOf(type).name;
}

TEST(Shot, AMatchASweepAndABlastEachTakeTheirOwn) {
    constexpr BubbleColor red = BubbleColor::Red;
    // `beside`: the rainbow booster takes it from beside itself, whatever its colour.
    const struct {
        BubbleKind kind;
        bool match, sweep, beside, blast;
    } kKinds[] = {
        {{Simple, red}, true, true, true, true},
        {{Simple, BubbleColor::Blue}, false, false, true, true},
        {{Chameleon, red}, true, true, true, true},
        {{Feather, red}, true, true, true, true},
        {{ColorBucket, red}, false, true, true, true},  // Its paint is its colour: no match takes it, a sweep does.
        {{Fox, red}, false, false, false, false},
        {{SpiderWhite}, false, false, false, false},
        {{Bomb}, false, false, true, true},
        {{Simple}, false, false, true, true},
    };
    for (const auto& [kind, match, sweep, beside, blast] : kKinds) {
        SCOPED_TRACE(cellWord(kind));
        EXPECT_EQ(joinsMatch(kind, red), match);
        EXPECT_EQ(joinsSweep(kind, red), sweep);
        EXPECT_EQ(isSweptBeside(kind.type), beside);
        EXPECT_EQ(isBlastVictim(kind.type), blast);
        EXPECT_FALSE(joinsMatch(kind, BubbleColor::None));
    }
}

}  // namespace
