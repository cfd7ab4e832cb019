// Loading levels, the catalogue, and the rules by which colours are drawn.
#include <fmt/format.h>
#include <gmock/gmock.h>

#include "board/Queue.h"
#include "board/SpawnManager.h"
#include "board/level/LevelManager.h"
#include "shell/tables/DataChallenge.h"
#include "shell/time/DataFestival.h"
#include "shell/time/uiDataTime.h"
#include "tests/support/GameRun.h"

namespace test {
namespace {

using namespace testing;
using enum BubbleColor;

// Builds levels as JSON or text, loads them, and checks what was parsed, how colours are handed
// out and which file the catalogue opens. A test overrides single fields of a level file that is
// good by default, then has Level parse its JSON through the fixture. Codes such as 11 and 12 get
// their real colours on loading, so tests ask the loaded cannon for a colour instead of naming
// one. Counts of colours stand in for a real board. The catalogue tests write resource files first
// and steer the choice of file through global flags, so the flags have to be set before a level is
// loaded.
struct LevelFile {
    int mode = 1;
    int moves = 25;
    std::string cannon = "11_50/12_30/13_30/";
    std::string rows = "[0,2], [0, 11,0, 12,200], [0,0, 13,0, 92,0]";
    // Goes in just before the closing bracket, so it has to bring its own leading comma.
    std::string trailer;
    int firstSetting = 0;

    // The elements are found by position. The tests below see the fixed numbers again as the
    // target count 3, the star scores 1000, 2000 and 3000, and the rewards 1, 2 and 4.
    std::string json() const {
        return fmt::format(R"([0, [{},{},{},3,0,1000,2000,3000,1,2,4], 0, [0,"{}"], [0,"11_50/12_50/"], {}{}])",
                           firstSetting, mode, moves, cannon, rows, trailer);
    }
};

struct LevelData : Test {
    LevelData() { launchAt(); }

    bool load(const LevelFile& file) { return level.parse(file.json(), "the.json"); }
    BubbleColor cannonColor(int index) const { return level.cannonBubbles[index].color; }

    // Tells the level which colours the board still holds, with repeats counted. Each call
    // replaces the colours left by the one before.
    void leaveOnBoard(std::initializer_list<BubbleColor> colors) {
        Level::ColorCounts counts{};
        for (const BubbleColor color : colors) ++counts[indexOf(color)];
        level.updateColors(counts, false);
    }

    Level level;
};

TEST_F(LevelData, ReadsEveryElementAndRecoloursThemAlike) {
    // The extra moves are added on loading: 25 + 5 = 30.
    uiData::add_moves = 5;
    ASSERT_TRUE(load({.mode = 2, .trailer = R"(, [0,1,"0_1_210/"], [0,"12/11/"], [0,"null"], [0,"13/"], [0,"5/6/"])"}));
    EXPECT_EQ(level.remainMove, 30);
    EXPECT_EQ(level.targetCount, 3);
    // The shares 50, 30 and 30 add up to 110 and are scaled to 100: 45, 27, and the 28 that is
    // left for the last one.
    EXPECT_THAT(level.cannonBubbles, ElementsAre(Field(&BubblePro::percent, 45), Field(&BubblePro::percent, 27),
                                                 Field(&BubblePro::percent, 28)));
    // The first pass checks the freshly parsed level, the later ones check it after a reset. The
    // colours are read anew each time, because a reset may hand out different ones.
    for (int replay = 0; replay < 5; ++replay, level.reset()) {
        const auto [a, b, c] = std::tuple(cannonColor(0), cannonColor(1), cannonColor(2));
        // With None in the set, a size of 4 proves three different colours, none of them None.
        EXPECT_EQ(std::set({a, b, c, None}).size(), 4u);
        // Codes 11, 12 and 13 follow the cannon's colours wherever they appear, on the board and
        // in the decks. The rock of code 92 stays Green through every replay.
        EXPECT_THAT(
            level.mapBubbles,
            ElementsAre(BubbleDesc{{0, 0}, {BubbleType::Feather, a}}, BubbleDesc{{1, 0}, {BubbleType::Feather, b}},
                        BubbleDesc{{0, 1}, BubbleKind::plain(c)}, BubbleDesc{{1, 1}, {BubbleType::Rock, Green}}));
        EXPECT_THAT(level.headDecks, ElementsAre(BubbleKind::plain(b), BubbleKind::plain(a)));
        EXPECT_THAT(level.nextDecks, ElementsAre(BubbleKind::plain(c)));
    }
    // The Straw comes from the 200 beside its bubble in the row, the Snail from the separate list
    // in the trailer.
    EXPECT_THAT(level.overlapBubbles,
                ElementsAre(BubbleDesc{{1, 0}, {BubbleType::Straw}}, BubbleDesc{{0, 1}, {BubbleType::Snail}}));
    EXPECT_THAT(level.insertDecks, IsEmpty());
    EXPECT_THAT(level.comboGoods, ElementsAre(5, 6));
}

TEST_F(LevelData, DataThatCannotBePlayedFailsAndNamesItsFile) {
    // Each file differs from the good default in one field, so that field alone makes it fail.
    // Among them are a row count of 2 with one row, a code given as a string, and a stray bracket.
    const LevelFile kBad[] = {
        {.moves = -1},
        {.cannon = "10_50/20_50/"},
        {.cannon = "17_100/"},
        {.rows = "[0,1], [0, 18,0]"},
        {.rows = "[0,1], [0, 200,0]"},
        {.rows = "[0,1], [0, 240,0]"},
        {.rows = R"([0,1], [0, "11",0])"},
        {.rows = "[0,2], [0, 11,0]"},
        {.rows = "[0,-1]"},
        {.rows = "7"},
        {.trailer = R"(, [0,0], [0,"19/"])"},
        {.trailer = "]"},
    };
    for (const LevelFile& file : kBad) {
        EXPECT_FALSE(load(file)) << file.json();
        EXPECT_THAT(takeLog(), Contains(HasSubstr("the.json")));
    }
}

TEST_F(LevelData, MissingExtrasAreEmptyAndBadOverlaysAreSkipped) {
    // Overlays 10 and 999, a negative row, an item that is no cell and a count of 9 for two items
    // are all let pass. Only the overlays are lost, and both bubbles stay.
    ASSERT_TRUE(load({.rows = "[0,1], [0, 11,10, 12,999]", .trailer = R"(, [0,9,"0_-1_200/x/"], [0,"11"])"}));
    EXPECT_EQ(level.mapBubbles.count(), 2);
    EXPECT_THAT(level.overlapBubbles, IsEmpty());
    EXPECT_EQ(level.headDecks.count(), 1);
    EXPECT_THAT(level.comboGoods, IsEmpty());
}

TEST_F(LevelData, AColourListedTwiceStillGetsAColour) {
    // Both entries of code 11 must share one colour. The third entry still has to differ from it.
    ASSERT_TRUE(load({.cannon = "11_30/11_30/12_40/"}));
    EXPECT_EQ(cannonColor(0), cannonColor(1));
    EXPECT_THAT(cannonColor(2), Not(AnyOf(None, cannonColor(0))));
}

TEST_F(LevelData, TheCannonOffersOnlyColoursOnTheBoardAndNeverThreeAlike) {
    ASSERT_TRUE(load({}));
    // The cannon's middle colour is gone from the board, so it must not be drawn any more.
    leaveOnBoard({cannonColor(0), cannonColor(2)});
    List<BubbleColor> drawn;
    for (int i = 0; i < 200; ++i) drawn.push_back(level.getCannonBubble().color);
    EXPECT_THAT(drawn, Each(AnyOf(cannonColor(0), cannonColor(2))));
    for (const BubbleColor color : {cannonColor(0), cannonColor(2)}) {
        // Looks for three equal colours in a row, and an empty result means that there are none.
        EXPECT_TRUE(std::ranges::search_n(drawn, 3, color).empty());
    }
}

TEST_F(LevelData, DrawsEndWhenNoFairColourIsLeft) {
    ASSERT_TRUE(load({.cannon = "11_100/"}));
    const BubbleColor only = cannonColor(0);
    // Puts a second colour on the board that the cannon doesn't have, so there is still only one
    // to draw.
    leaveOnBoard({only, only == Red ? Green : Red});
    // Four draws go past the limit of two alike in a row. With one colour left the limit has to
    // give way, or the draw would look for another without end.
    for (int i = 0; i < 4; ++i) EXPECT_EQ(level.getCannonBubble().color, only);
    EXPECT_EQ(level.getRandomColor(only).color, only);
    // Moves are left, so an empty board gets the cannon's colours back.
    leaveOnBoard({});
    EXPECT_TRUE(level.isCurrentColor(only));
}

TEST_F(LevelData, ColoursAreCountedByWhatIsOnTheBoardAndWhatTheQuotasAllow) {
    // Code 11 fills entries 0 and 2, so one colour on the board can stand for two entries of the
    // cannon.
    ASSERT_TRUE(load({.cannon = "11_40/12_30/11_30/"}));
    const BubbleColor twice = cannonColor(0), once = cannonColor(1);
    // With moves left, a board without the cannon's colours would be given them back.
    level.remainMove = 0;
    const struct {
        std::initializer_list<BubbleColor> board;
        int colors, cannonEntries;
    } kCases[] = {
        {{}, 0, 0}, {{None}, 1, 0}, {{once}, 1, 1}, {{twice, twice}, 1, 2}, {{None, twice, once, once}, 3, 3},
    };
    for (const auto& [board, colors, cannonEntries] : kCases) {
        leaveOnBoard(board);
        EXPECT_EQ(level.getCurrentColorCount(), colors) << board.size();
        EXPECT_EQ(level.getCurrentCannonColorCount(), cannonEntries) << board.size();
    }

    // The quotas are added up, 3 + 2 + 1 = 6, rather than the colours that have one being counted.
    level.colorQuota = {0, 3, 0, 2, 0, 0, 1};
    EXPECT_EQ(level.getCannonRandomColorCount(), 6);
    level.colorQuota.fill(0);
    EXPECT_EQ(level.getCannonRandomColorCount(), 0);
}

TEST_F(LevelData, TheFirstSettingIsKeptAndAResetClearsTheTurnsMarks) {
    ASSERT_TRUE(load({.firstSetting = 7}));
    EXPECT_EQ(level.firstSetting, 7);
    level.turnScratch = 4;
    level.flags = {true, true, true};
    level.reset();
    EXPECT_EQ(level.firstSetting, 7);
    EXPECT_EQ(level.turnScratch, 0);
    EXPECT_THAT(level.flags, Each(false));

    // Not needed for play, so a file without it still loads.
    EXPECT_TRUE(level.parse(R"([0, [null,1,25,3,0,1000,2000,3000,1,2,4], 0, [0,"11_100/"], [0,"11_100/"], [0,1],
                               [0, 11,0]])",
                            "the.json"));
    EXPECT_EQ(level.firstSetting, 0);
}

TEST_F(LevelData, CountersStopAtTheirLimits) {
    ASSERT_TRUE(load({.moves = 3}));
    // Five are asked for and only three are left, so three are taken and returned.
    EXPECT_EQ(level.decRemainMove(5, false), 3);
    std::vector<int> shown;
    level.onTargetChanged = [&](int target) { shown.push_back(target); };
    for (int i = 0; i < 5; ++i) level.addTarget();
    // The last two of the five calls find the target already at 3 and don't call the listener
    // again.
    EXPECT_THAT(shown, ElementsAre(1, 2, 3));
    level.addScore(2999);
    // 2999 is one point short of the third star.
    EXPECT_EQ(level.getStar(), 2);
    // Asking for more stars than there are gives the sum of the three rewards, 1 + 2 + 4 = 7.
    EXPECT_EQ(level.getReward(9), 7);
}

TEST_F(LevelData, EachLossOfTheLevelAddsTenMovesAndQuotasFollowTheFile) {
    uiData::curMapID = 6;
    // Losses are recorded under the map's id, so the level loaded below has to be that same map.
    uiDataTime::recordLevelReplayCount(uiData::curMapID, false);
    uiDataTime::recordLevelReplayCount(uiData::curMapID, false);
    // The losses count only when the easy restart is on: 20 + 2 * 10 = 40 moves.
    for (const auto& [easy, moves] : {std::pair(0, 20), std::pair(1, 40)}) {
        uiData::level_fail_restart_easy = easy;
        ASSERT_TRUE(load({.moves = 20, .cannon = "11_50/12_50/"}));
        EXPECT_EQ(level.remainMove, moves);
        for (const BubbleColor color : {cannonColor(0), cannonColor(1)}) {
            // Half of the file's 20 moves is 10, perhaps one more. The quota stays there even when
            // the level is played with 40 moves.
            EXPECT_THAT(level.colorQuota[indexOf(color)], AnyOf(10, 11));
        }
    }
}

TEST_F(LevelData, TheCatalogueKeepsTheFamiliesApart) {
    writeResource("map/level_mode.json", "[0, [0,1], [0,3]]");
    // Each file has its own number of moves, so the number that comes back tells which file was
    // opened.
    writeResource("map/level_2.json", LevelFile{.moves = 11}.json());
    writeResource("map/Level_v1/level_2.json", LevelFile{.moves = 12}.json());
    writeResource("map/session/level_2.json", LevelFile{.moves = 13}.json());
    writeResource("map/slevel_2.json", LevelFile{.moves = 14}.json());
    LevelManager catalogue;
    // Gives 0 when loading fails, which matches none of the files.
    const auto movesOfLevel = [&] {
        return catalogue.setCurrentLevel(2) ? catalogue.getCurrentLevel()->remainMove : 0;
    };
    EXPECT_EQ(catalogue.getLevelMode(2), LevelMode::Spider);
    EXPECT_EQ(catalogue.getLevelCount(), 2);
    // The mode list has two entries, so level 3 has no mode.
    EXPECT_FALSE(catalogue.getLevelMode(3));

    DataFestival::isInFestivalMode = true;
    EXPECT_EQ(movesOfLevel(), 13);
    // With both flags on, the challenge goes before the festival.
    DataChallenge::isInChallengeMode = true;
    EXPECT_EQ(movesOfLevel(), 14);
    DataFestival::isInFestivalMode = DataChallenge::isInChallengeMode = false;
    uiData::ab_level_difficulty = 0;
    EXPECT_EQ(movesOfLevel(), 11);
    // Loading the level again must bring back all 11 moves and not the 7 left over here.
    catalogue.getCurrentLevel()->decRemainMove(4, false);
    EXPECT_EQ(movesOfLevel(), 11);
    uiData::ab_level_difficulty = 1;
    EXPECT_EQ(movesOfLevel(), 12);

    // A failed load also drops the level that was current, so the id goes back to 0.
    EXPECT_FALSE(catalogue.setCurrentLevel(3));
    EXPECT_EQ(catalogue.getLevelId(), 0);
}

TEST_F(LevelData, TheCatalogueGoesOnToTheNextLevelAndLendsLevelsOfTheirOwn) {
    writeResource("map/level_mode.json", "[0, [0,1], [0,1]]");
    writeResource("map/level_1.json", LevelFile{.moves = 11}.json());
    writeResource("map/level_2.json", LevelFile{.moves = 12}.json());
    writeResource("levels/level9001.txt", R"({"mode": 1, "move_count": 7, "target_count": 1, "map": "0_0_11/",
                                              "cannon_bubbles": "4_100/"})");
    LevelManager catalogue;
    // Without a current level there is none to go on from.
    EXPECT_FALSE(catalogue.gotoNextLevel());
    EXPECT_EQ(catalogue.getLevelId(), 0);

    ASSERT_TRUE(catalogue.setCurrentLevel(1));
    EXPECT_FALSE(catalogue.forceLoad);
    EXPECT_TRUE(catalogue.gotoNextLevel());
    EXPECT_EQ(catalogue.getLevelId(), 2);
    EXPECT_EQ(catalogue.getCurrentLevel()->remainMove, 12);
    // At the end of the catalogue the last level stays current instead of being dropped.
    EXPECT_FALSE(catalogue.gotoNextLevel());
    EXPECT_EQ(catalogue.getLevelId(), 2);

    // By index from 0, and never the current one.
    const std::unique_ptr<Level> first = catalogue.getLevel(0);
    ASSERT_TRUE(first);
    EXPECT_EQ(first->id, 1);
    EXPECT_EQ(first->remainMove, 11);
    EXPECT_EQ(catalogue.getLevelId(), 2);
    // Index 1 is level 2, which is current now. The caller still gets an object of its own, so
    // changing it doesn't touch the game being played.
    const std::unique_ptr<Level> again = catalogue.getLevel(1);
    ASSERT_TRUE(again);
    EXPECT_NE(again.get(), catalogue.getCurrentLevel().get());
    EXPECT_FALSE(catalogue.getLevel(-1));
    EXPECT_FALSE(catalogue.getLevel(2));
    // Index 9000 stands for level 9001, whose text file exists, but without a forced load the
    // catalogue ends after two levels.
    EXPECT_FALSE(catalogue.getLevel(9000));

    // A forced load opens the levels beyond the catalogue to getLevel() too.
    ASSERT_TRUE(catalogue.setCurrentLevel(9001, true));
    EXPECT_TRUE(catalogue.forceLoad);
    const std::unique_ptr<Level> beyond = catalogue.getLevel(9000);
    ASSERT_TRUE(beyond);
    EXPECT_EQ(beyond->remainMove, 7);
    // This would be level 9002, which has no file of either sort.
    EXPECT_FALSE(catalogue.getLevel(9001));
}

TEST_F(LevelData, TheTextFileStandsInAndWithoutEitherThereIsNoLevel) {
    writeResource("levels/level9001.txt", R"({"mode": 1, "move_count": 7, "target_count": 1, "map": "0_0_11/1_2_30/",
                                              "overlap": "0_0_220/", "cannon_bubbles": "4_100/"})");
    LevelManager catalogue;
    ASSERT_TRUE(catalogue.setCurrentLevel(9001, true));
    // maxRow is the highest row index, here the 2 of "1_2_30", and not a number of rows.
    EXPECT_EQ(catalogue.getCurrentLevel()->maxRow, 2);
    EXPECT_EQ(catalogue.getCurrentLevel()->overlapBubbles.count(), 1);
    EXPECT_FALSE(catalogue.setCurrentLevel(9002, true));
    // The level 9001 loaded before must not stay behind as the current one.
    EXPECT_FALSE(catalogue.getCurrentLevel());
}

TEST_F(LevelData, AnOverlayBelowEveryBubbleRaisesTheHighestRow) {
    // The default rows end at y = 1, so only the Snail at {1, 4} can bring the highest row to 4.
    // The text file below does the same with a bubble in row 0 and an overlay in row 3.
    ASSERT_TRUE(load({.trailer = R"(, [0,2,"0_0_200/","1_4_210/"])"}));
    EXPECT_EQ(level.maxRow, 4);

    writeResource("levels/level9001.txt", R"({"mode": 1, "move_count": 7, "target_count": 1, "map": "0_0_11/",
                                              "overlap": "0_3_220/", "cannon_bubbles": "4_100/"})");
    LevelManager catalogue;
    ASSERT_TRUE(catalogue.setCurrentLevel(9001, true));
    EXPECT_EQ(catalogue.getCurrentLevel()->maxRow, 3);
}

TEST(LevelItem, AnItemGivesItsCellAndTheCodesTypeAndColour) {
    // The last digit of a code is the colour and the rest is the type: 232 is type 23, Feather,
    // with colour 2, Green. A cell number that can't be read becomes 0, a missing code leaves the
    // default kind, and a negative code rejects the whole item.
    const struct {
        std::string_view item;
        std::optional<BubbleDesc> desc;
    } kItems[] = {
        {"3_4_232", BubbleDesc{{3, 4}, {BubbleType::Feather, Green}}},
        {"0_1_200", BubbleDesc{{0, 1}, {BubbleType::Straw}}},
        {"-1_2_19", BubbleDesc{{-1, 2}, {BubbleType::Simple, static_cast<BubbleColor>(9)}}},
        {"2_x_11", BubbleDesc{{2, 0}, BubbleKind::plain(Red)}},
        {"5_6", BubbleDesc{{5, 6}}},
        {"0_0_-11", std::nullopt},
    };
    for (const auto& [item, desc] : kItems) EXPECT_EQ(BubbleDesc::Parse(item), desc) << item;
}

TEST_F(LevelData, BubblesAndOverlaysOfTheTextFileAreReadItemByItem) {
    writeResource("levels/level9001.txt", R"({"mode": 1, "move_count": 7, "target_count": 1,
                                              "map": "0_0_11/1_0_0/2_1_400/", "overlap": "0_0_200/2_1_11/1_1_210/",
                                              "cannon_bubbles": "4_100/"})");
    LevelManager catalogue;
    ASSERT_TRUE(catalogue.setCurrentLevel(9001, true));
    const Level& text = *catalogue.getCurrentLevel();
    // The item with code 0 leaves no bubble. The one with 400 becomes a Simple bubble in the same
    // colour as the first.
    EXPECT_THAT(text.mapBubbles, ElementsAre(Field(&BubbleDesc::cell, IntVec2{0, 0}),
                                             BubbleDesc{{2, 1}, {BubbleType::Simple, text.mapBubbles[0].kind.color}}));
    // Code 11 is a bubble and no overlay, so that item is dropped from the list.
    EXPECT_THAT(text.overlapBubbles,
                ElementsAre(BubbleDesc{{0, 0}, {BubbleType::Straw}}, BubbleDesc{{1, 1}, {BubbleType::Snail}}));
}

TEST_F(LevelData, TheOneCatalogueAndTheOneFactoryAreKeptWhereAllFindThem) {
    LevelManager* catalogue = LevelManager::getInstance();
    EXPECT_EQ(LevelManager::_instance, catalogue);
    EXPECT_EQ(LevelManager::getInstance(), catalogue);
    {
        // A second manager must neither take the shared place when it is made nor clear it when it
        // is destroyed.
        LevelManager another;
        EXPECT_EQ(LevelManager::_instance, catalogue);
    }
    EXPECT_EQ(LevelManager::_instance, catalogue);

    EXPECT_EQ(SpawnManager::_instance, SpawnManager::getInstance());
    EXPECT_TRUE(SpawnManager::_instance);
}

TEST(PoolQueue, KeepsItsOrderWhenItGrowsWrappedRound) {
    Queue<int> queue;
    int items[100];
    // Pushing and popping ten moves the front of the queue forward, so the hundred pushes that
    // follow wrap round the end of the storage before it grows. Growing must then put the two
    // parts back in order.
    for (int i = 0; i < 10; ++i) queue.push(items + i);
    for (int i = 0; i < 10; ++i) queue.pop();
    for (int& item : items) queue.push(&item);
    // The queue holds pointers and only addresses are compared, so the items need no values.
    for (int& item : items) EXPECT_EQ(queue.pop(), &item);
    // An empty queue gives a null pointer.
    EXPECT_FALSE(queue.pop());
}

}  // namespace
}  // namespace test
