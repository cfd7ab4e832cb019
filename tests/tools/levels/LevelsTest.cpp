// The shipped levels: their sources, their built files, and the bot's games on them.
#include <gmock/gmock.h>

#include <set>

#include "board/level/LevelManager.h"
#include "engine/base/Files.h"
#include "play/dialogs/LayerTeach.h"
#include "shell/player/uiData.h"
#include "shell/tables/DataChallenge.h"
#include "shell/time/DataFestival.h"
#include "tools/drive/Bot.h"
#include "tools/drive/Levels.h"
#include "tools/levels/generator/Catalogue.h"
#include "tools/levels/generator/Rules.h"

using namespace levels;

namespace {

const Catalogue& catalogue() {
    // Read from the sources at the first call and then shared by the tests, which get it as const
    // and copy a layout to change it.
    static const Catalogue shipped(PIPWICK_LEVEL_SOURCES);
    return shipped;
}

// Through the game's own loader.
void expectLoadsAs(int number, const Layout& layout, int moves) {
    Level level;
    // A failure here leaves only this function. The caller goes on, and its loop ends at the next
    // check of HasFailure().
    ASSERT_TRUE(level.LoadLevel(number));
    // The loader and the sources have separate enums for the mode, so their numbers must agree.
    EXPECT_EQ(static_cast<int>(level.mode), static_cast<int>(layout.mode));
    EXPECT_EQ(level.moveCount, moves);
    // Rows and moves share one limit: a board of 30 rows may have at most 97 moves.
    EXPECT_LE(level.maxRow + 1 + moves, 127);
    EXPECT_EQ(level.targetCount, std::ssize(layout.targets()));
    // The cells of type BossChild fill places in the source grid but are not among the loaded
    // bubbles.
    EXPECT_EQ(level.mapBubbles.size(), layout.grid.filled().size() - layout.grid.ofType(BubbleType::BossChild).size());
    for (const auto& [cell, kind] : level.mapBubbles) {
        // The loader may turn a Simple bubble into a Feather, so a Feather is held against Simple
        // in the source.
        EXPECT_EQ(kind.type == BubbleType::Feather ? BubbleType::Simple : kind.type, layout.grid[cell].type);
    }
    for (const auto& [cell, kind] : level.overlapBubbles) EXPECT_EQ(kind.type, layout.grid[cell].overlay);
}

TEST(Levels, EveryFileIsSoundLoadsAndDiffersFromTheOthers) {
    for (const FamilyInfo& info : kFamilies) {
        // These flags tell the loader which family a number belongs to, so they must be set before
        // any level of it is loaded. For the other families both are false.
        DataFestival::isInFestivalMode = info.family == Family::Festival;
        DataChallenge::isInChallengeMode = info.family == Family::Challenge;
        std::set<Grid> boards;
        std::string lastShape;
        // Stops at the first bad level, as the later ones would only add noise.
        for (int number = 1; number <= info.count && !HasFailure(); ++number) {
            const LevelId id{info.family, number};
            SCOPED_TRACE(id.fileName());
            const Layout layout = catalogue().layout(id);
            const Tuning tuning = catalogue().tuning(id);
            EXPECT_EQ(findFault(layout), "");
            // The set spans one family, so the same board in two families would pass.
            EXPECT_TRUE(boards.insert(layout.grid).second);
            // The exchange hands back the shape of the level before and stores this one, so only
            // neighbours are compared. The first level is held against an empty name.
            EXPECT_NE(std::exchange(lastShape, layout.shape), layout.shape);
            // The built file must match the source byte for byte, so a change to a source or to
            // the JSON writer calls for building the levels again.
            EXPECT_EQ(engine::files::read(id.fileName()), layout.json(tuning.moves, tuning.grade == Grade::Hard));
            expectLoadsAs(number, layout, tuning.moves);
            if (info.family != Family::World) continue;
            // In the World family this setting grants 5 more moves, and the limit of 127 is
            // checked with them included, which leaves 122 for the tuning. It goes back to 0
            // before the next level, which is first loaded without them.
            uiData::ab_level_difficulty = 1;
            expectLoadsAs(number, layout, tuning.moves + 5);
            uiData::ab_level_difficulty = 0;
        }
    }
}

TEST(Levels, ANewKindFirstAppearsWithItsTutorialCard) {
    std::map<BubbleType, int> debuts;
    for (int number = 1; number <= 200; ++number) {
        const Grid grid = catalogue().layout({Family::World, number}).grid;
        // Inserting into a map leaves a key that is already there alone, and the levels are taken
        // in rising order, so each kind keeps the number of its first level. A Bomb seen in level
        // 9 stays at 9 whatever comes later.
        for (const IntVec2 cell : grid.filled())
            debuts.insert({{grid[cell].type, number}, {grid[cell].overlay, number}});
    }
    using enum BubbleType;
    const std::map<BubbleType, int> cards = {{Bomb, 9}, {Straw, 16},      {Chameleon, 17}, {Frog, 20},
                                             {Fox, 25}, {Waterwheel, 26}, {Mud, 33},       {Tornado, 34}};
    // Kinds without an entry in cards may appear anywhere, hence a superset and not equality.
    EXPECT_THAT(debuts, testing::IsSupersetOf(cards));
}

TEST(Levels, TheRulesTurnDownBrokenBoards) {
    const auto faultWith = [](int number, IntVec2 cell, Cell what) {
        // A copy, so the shared catalogue stays as it was read.
        Layout layout = catalogue().layout({Family::World, number});
        layout.grid.at(cell) = what;
        return findFault(layout);
    };
    // Each case changes one cell of a shipped level. If that level is redrawn, the cell may no
    // longer cause the fault named here and has to be chosen anew.
    EXPECT_EQ(faultWith(1, {0, 9}, {BubbleType::Simple, 1}), "a cluster is not held");
    EXPECT_EQ(faultWith(6, {0, 0}, {BubbleType::WhiteChick}), "a target cannot be cut loose");
    EXPECT_EQ(faultWith(10, {4, 0}, {BubbleType::Simple, 1}), "a bubble would burst in the swing");
    EXPECT_EQ(faultWith(26, {0, 2}, {BubbleType::Waterwheel}), "a waterwheel cannot turn");
}

// --- The bot

void expectWinnable(drive::Driver& driver, drive::LevelFamily family, int number) {
    // A lost game is no failure by itself: the level is entered afresh up to eight times, and the
    // first win ends the tries.
    for (int tries = 0; tries < 8; ++tries) {
        enterLevel(driver, family, number);
        if (autoplay(driver).won) return;
    }
    ADD_FAILURE() << "level " << number << " was never won";
}

TEST(Bot, WinsTheDrawnLevels) {
    // One driver plays all forty levels in turn, so whatever one game leaves behind is there for
    // the next.
    drive::Driver driver;
    for (int number = 1; number <= 40; ++number) expectWinnable(driver, drive::LevelFamily::World, number);
}

// Any thirteen levels in a row hold every mode.
TEST(Bot, WinsASampleOfEachFamilyAndMode) {
    drive::Driver driver;
    for (const auto family : {"world", "v1", "festival", "challenge"}) {
        // 101 to 113 are thirteen levels, which makes 52 over the four families.
        for (int number = 101; number <= 113; ++number) expectWinnable(driver, drive::familyNamed(family), number);
    }
}

TEST(Bot, FollowsEachLessonOfTheFirstLevels) {
    drive::Driver driver;
    const int lessons[] = {TeachStep::FirstShot, TeachStep::BankShot, TeachStep::Undo, TeachStep::Rainbow,
                           TeachStep::Switch};
    for (int number = 1; const int lesson : lessons) {
        // Set before the level is entered, so that the lesson does not depend on where the last
        // one left off. The lessons go with levels 1 to 5 in the order listed.
        uiData::teachIndex = lesson;
        enterLevel(driver, drive::LevelFamily::World, number++);
        // More than one shot shows that the bot played on after the lesson.
        EXPECT_GT(autoplay(driver).shots, 1);
        EXPECT_EQ(uiData::teachIndex, lesson + 1);
    }
}

}  // namespace
