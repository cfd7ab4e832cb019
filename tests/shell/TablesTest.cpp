/*
 * Checks the JSON-backed tables twice over: their parsing against small damaged files written by
 * the tests, and the shipped data against the assumptions the game makes. The task box, mission
 * and challenge tests then change the static state those tables hold. Expected values depend on
 * the order of calls: a box is drawn before its points are summed, and a level gets its stars
 * before the next one is unlocked.
 */
#include <gmock/gmock.h>

#include <set>

#include "shell/tables/DataChallenge.h"
#include "shell/tables/DataDaily.h"
#include "shell/tables/DataRewardLevel.h"
#include "shell/tables/DataTask.h"
#include "shell/tables/DataTaskDaily.h"
#include "tests/support/GameRun.h"

using namespace test;
using namespace testing;

namespace {

using D = DataTaskDaily;
using C = DataChallenge;

// Overwrites every mark in the box with Ready so that all its tasks count towards the sum. The
// marks stay that way until the box is drawn again.
int pointsOfBox(int box) {
    D::taskMarkType[box].fill(Mark::Ready);
    return D::getTaskCompleteAllPoins(box);
}

// Collecting the ids in a set drops duplicates, so a size of 7 also proves that no task was drawn
// twice.
void expectSevenDifferentTasks(int box) {
    EXPECT_THAT(std::set(D::taskBox[box].begin(), D::taskBox[box].end()), AllOf(SizeIs(7), Each(AllOf(Ge(0), Lt(22)))));
}

// The first pair always gives something, and every pair is a good that whoever pays it can give.
void expectRewards(int rows, int (*good)(int, int), int (*count)(int, int), const Matcher<int>& payable) {
    for (int row = 0; row < rows; ++row) {
        EXPECT_GE(count(row, 0), 1) << row;
        // Every pair's good is checked, whatever its count, so an unused pair must still hold a
        // payable id.
        for (int pair = 0; pair < Table::kRewardPairs; ++pair) EXPECT_THAT(good(row, pair), AllOf(Ge(0), payable));
    }
}

TEST(Table, BadRowsKeepTheirPlaceAndNothingIsReadOutside) {
    // With one header row and six columns, five rows remain. Text in the first cell is accepted;
    // the short row, the one with 6.5 and the bare 7 are the three errors. Goods and counts
    // alternate from column 1, so the last row's pairs are (9,8), (7,6) and (5,4), and pair 2 has
    // count 4.
    writeResource("t.json", R"([["h"], ["name",1,2,3,4,5,6], [0,1,2], [0,1,2,3,4,5,6.5], 7, [0,9,8,7,6,5,4,3]])");
    const Table table("t.json", 1, 6);
    EXPECT_THAT(takeContentErrors(), SizeIs(3));
    EXPECT_EQ(table.rowCount(), 5);
    EXPECT_EQ(std::pair(table.rewardGood(0, 0), table.rewardCount(4, 2)), std::pair(1, 4));
    // Bad rows, rows outside the table and a pair too many read as 0. So does column 7 of the last
    // row: its cell holds 3 but lies beyond the six columns asked for.
    EXPECT_THAT((std::vector{table.at(1, 1), table.at(2, 1), table.at(-1, 1), table.at(5, 1), table.at(4, 7),
                             table.rewardGood(0, 3)}),
                Each(0));
}

TEST(Table, AMissingFileIsSilentAndADamagedOneIsNot) {
    EXPECT_EQ(Table("absent.json", 0, 1).rowCount(), 0);
    EXPECT_THAT(takeLog(), IsEmpty());
    // An object instead of an array, a text cut off in the middle and an empty file are each
    // reported once.
    for (const char* text : {"{}", "[[0],[1,", ""}) {
        writeResource("t.json", text);
        EXPECT_EQ(Table("t.json", 0, 1).rowCount(), 0);
        EXPECT_THAT(takeLog(), ElementsAre("get json data err!"));
        EXPECT_THAT(takeContentErrors(), SizeIs(1));
    }
}

TEST(ShippedTables, HoldWhatTheGameAssumes) {
    ASSERT_GE(DataRewardLevel::getRowCount(), 20);
    for (int row = 0, previous = 1; row < DataRewardLevel::getRowCount(); ++row) {
        const int level = DataRewardLevel::getLevelNumber(row);
        // The exchange hands back the previous row's level while storing this one, so levels must
        // rise strictly. Starting from 1 makes the first rewarded level at least 2.
        EXPECT_THAT(level, AllOf(Gt(std::exchange(previous, level)), Le(uiData::kWorldLevelCount)));
        EXPECT_EQ(DataRewardLevel::getDataPos(level), row);
    }
    // A level before the first rewarded one maps to row 0.
    EXPECT_EQ(DataRewardLevel::getDataPos(1), 0);

    // The matchers differ by who pays: level rewards may be items or coins but nothing between the
    // two, daily rewards any good up to coins, and missions items alone.
    const Matcher<int> item = Le<int>(SkillId::CoinDoubler), anyGood = Le<int>(GoodType::Coins);
    expectRewards(DataRewardLevel::getRowCount(), DataRewardLevel::getGiftId, DataRewardLevel::getGiftNum,
                  AnyOf(item, Eq<int>(GoodType::Coins)));
    expectRewards(DataDaily::kDayCount, DataDaily::getGiftId, DataDaily::getGiftNum, anyGood);
    expectRewards(DailyTaskId::Count, D::getTaskAwardGoodType, D::getTaskAwardGoodNum, anyGood);
    expectRewards(MissionId::Count, DataTask::getTaskAwardGoodType, DataTask::getTaskAwardGoodNum, item);

    for (int task = 0; task < DailyTaskId::Count; ++task) EXPECT_GE(D::getTaskMaxCount(TaskBoxId::Daily, task), 1);
    for (int mission = 0; mission < MissionId::Count; ++mission) EXPECT_GE(DataTask::getTaskMaxCount(mission), 1);
    for (int level = 0; level < 240; ++level) EXPECT_THAT(C::getMapDiff(level), AnyOf(1, 2, 3));
}

TEST(TaskBoard, EveryBoxHoldsSevenTasksWorthAHundredPoints) {
    std::set<int> drawn;
    for (int round = 0; round < 100; ++round) {
        for (int box = 0; box < TaskBoxId::Count; ++box) {
            D::ResetAllTaskBoxIDs(box);
            // From the second round on, pointsOfBox has left all marks Ready, so a zero here shows
            // that drawing a box clears them.
            EXPECT_EQ(D::getTaskCompleteNum(box), 0);
            expectSevenDifferentTasks(box);
            ASSERT_EQ(pointsOfBox(box), 100);
        }
        drawn.insert(D::taskBox[0].begin(), D::taskBox[0].end());
    }
    // A hundred draws of box 0 together must bring up all 22 tasks, so none is shut out of the
    // draw.
    EXPECT_EQ(drawn.size(), 22);
    EXPECT_THAT(D::taskBox[TaskBoxId::Newbie], ElementsAre(1, 8, 9, 12, 18, 15, 13));
}

TEST(TaskBoard, TheDrawEndsWithoutATable) {
    // With no rows no set of tasks can reach a hundred points, so the draw must give up looking
    // for one and still fill the box.
    writeResource("data/DataTaskDaily.json", "[]");
    D::ResetAllTaskBoxIDs(TaskBoxId::Daily);
    expectSevenDifferentTasks(TaskBoxId::Daily);
    EXPECT_EQ(pointsOfBox(TaskBoxId::Daily), 0);
}

TEST(TaskBoard, ATaskCountsInEveryBoxUpToThatBoxsTarget) {
    writeResource("data/DataTaskDaily.json", "[[], [0,0,0,4,10,0,0,0,0,0,0]]");
    const auto states = [] {
        std::vector<std::pair<int, int>> all;
        for (int box = 0; box < 3; ++box) all.emplace_back(D::getTaskCurCount(box, 0), D::getTaskCompleteData(box, 0));
        return all;
    };
    D::alterTaksCount(0, 5);
    // Five steps pass box 0's target of 4, so its count stops there and the task reports 99, while
    // the other two boxes keep all 5. Three more bring those to 8, which is enough for box 1 but
    // not for box 2.
    EXPECT_THAT(states(), ElementsAre(Pair(4, 99), Pair(5, 0), Pair(5, 0)));
    // Marked Done before more steps arrive, to show that further counting does not turn 100 back
    // into 99.
    D::setTaskMarkType(TaskBoxId::Daily, 0, Mark::Done);
    D::alterTaksCount(0, 3);
    EXPECT_THAT(states(), ElementsAre(Pair(4, 100), Pair(8, 99), Pair(8, 0)));
}

TEST(Missions, ComeRoundInTurnAndStartFromNothing) {
    // The closing 0 is the wrap after six missions. It was completed in the first pass, so it also
    // shows that a returning mission starts from nothing.
    for (const int mission : {0, 1, 2, 3, 4, 5, 0}) {
        DataTask::ResetTaskID(0, 1);
        ASSERT_EQ(DataTask::curTaskID, mission);
        EXPECT_FALSE(DataTask::checkTaskIsCompleted(mission));
        EXPECT_FALSE(DataTask::alterTaksCount(mission, DataTask::getTaskMaxCount(mission) - 1));
        EXPECT_TRUE(DataTask::alterTaksCount(mission, 1));
        EXPECT_TRUE(DataTask::checkTaskIsCompleted(mission));
    }
}

TEST(Challenge, WinsOpenLevelsAndAFullPagePaysOnce) {
    EXPECT_THAT(std::vector(&C::cMapInfo[12], &C::cMapInfo[24]),
                ElementsAre(0, 0, 0, -1, -1, -1, -1, -1, -1, -1, -1, -1));
    // Levels 48 to 59 make up page 4, at twelve a page. Each must be open when its turn comes, so
    // those not open from the start depend on the wins before them. One two-star win leaves 11 * 3
    // + 2 = 35 stars, one short of a full page.
    for (int level = 48; level < 60; ++level) {
        EXPECT_EQ(C::getCMapInfo(level), C::kOpen);
        C::setMapStar(level, level == 50 ? 2 : 3);
        C::unlockNextMap(level);
    }
    EXPECT_EQ(std::tuple(C::getCSuccessPageNum(), C::getChallengeOpenMapNum(), C::getChallengeMapAllStars(),
                         C::getLastOpenCMapId()),
              std::tuple(0, 12, 35, 59));

    C::setMapStar(50, 3);
    C::unlockNextMap(50);
    // The missing star completes the page, and winning level 50 again leaves the stars of level 51
    // alone.
    EXPECT_EQ(std::pair(C::cCropInfo[4], C::getMapStar(51)), std::pair(C::kPageComplete, 3));
    C::cCropInfo[4] = C::kPageBoxOpened;
    // Level 1199 is the last of page 99, as 99 * 12 + 11 = 1199. A win there must not set page 4
    // back from opened to complete.
    C::unlockNextMap(1199);
    EXPECT_EQ(C::cCropInfo[4], C::kPageBoxOpened);
}

}  // namespace
