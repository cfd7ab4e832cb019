/*
 * Calls the functions of the player's static data and reads its fields directly: balances, item
 * counts, prices, level pages, unlocking, map markers and number texts. The calls within a test
 * share that state, so most expected values depend on the calls before them.
 */
#include <gmock/gmock.h>

#include "shell/tables/DataTaskDaily.h"
#include "tests/support/GameRun.h"

using namespace testing;

namespace {

using P = uiData;

TEST(Player, CannotSpendMoreThanTheyHaveNorOverflow) {
    test::launchAt();
    P::curCoin = 30;
    // A payment above the balance is refused whole: the 30 coins are still there for the next
    // call, which takes them to exactly 0.
    EXPECT_FALSE(P::addCoins(-50));
    EXPECT_TRUE(P::addCoins(-30));
    EXPECT_TRUE(P::plusCoin(100));
    EXPECT_EQ(P::getCoins(), 100);
    // The 30 coins spent don't lower the task's count; it holds the 100 that `plusCoin` brought.
    EXPECT_EQ(DataTaskDaily::getTaskCurCount(TaskBoxId::Daily, DailyTaskId::EarnCoins), 100);
    // 100 + `INT_MAX` does not fit an int, so the balance stops at the limit and the call still
    // succeeds.
    EXPECT_TRUE(P::addCoins(INT_MAX));
    EXPECT_EQ(P::getCoins(), INT_MAX);
    EXPECT_FALSE(P::addZuans(-101));
    EXPECT_EQ(P::getZuans(), 100);
}

TEST(Player, ItemCountsUnlockCapAndMirrorIntoPowerUps) {
    // An untouched item stands at -1. Even this refused removal brings the bomb to 0.
    EXPECT_FALSE(P::addSkillCount(SkillId::Bomb, -1));
    EXPECT_EQ(P::skillsNum[SkillId::Bomb], 0);
    EXPECT_THAT(P::powerUpsNum, Each(-1));
    EXPECT_FALSE(P::addSkillCount(15, 1));

    // Each slot gets a different number, so a wrong pairing of slot and item would show: slot 0
    // lands in item 1, slot 3 in item 0. Counting starts from 0 and not from -1, so sending 1
    // gives 1.
    for (int slot = 0; slot < PowerUpId::Count; ++slot) EXPECT_TRUE(P::SendPowerCount(slot, slot + 1));
    EXPECT_TRUE(P::addSkillCount(SkillId::Undo, 7));
    EXPECT_THAT(P::skillsNum, ElementsAre(4, 1, 2, -1, 3, -1, 7, -1, -1, -1, -1, -1, 5, 6, -1));
    EXPECT_TRUE(P::addSkillCount(SkillId::Switch, 200));
    EXPECT_TRUE(P::addSkillCount(SkillId::FiveBubbles, -4));
    EXPECT_EQ(P::skillsNum[SkillId::Switch], 99);
    // Slot 0 follows the switch to its cap of 99, and slot 3 the five bubbles: 4 - 4 = 0.
    EXPECT_THAT(P::powerUpsNum, ElementsAre(99, 2, 3, 0, 5, 6));
}

TEST(Player, PricesRiseWithLevelsAndUses) {
    const auto prices = [](int count, int (*price)(int)) {
        std::vector<int> all;
        for (int id = 0; id < count; ++id) all.push_back(price(id));
        return all;
    };
    EXPECT_EQ(P::getCostLevel(25), 1400);
    EXPECT_THAT(prices(5, P::getCostPower), ElementsAre(1800, 1800, 1300, 1700, 1000));
    P::unlockMap(10);
    EXPECT_EQ(P::getCostPower(PowerUpId::ThreeBombs), 1500);

    P::curMapID = 25;
    P::skillsUseCount.fill(3);
    EXPECT_THAT(prices(8, P::getCostSkill), ElementsAre(2750, 1000000299, 1300, 3000, 1400, 3750, 3200, 900));
    P::addSkillUseCount(SkillId::Undo, 20);
    // With 20 more uses, 23 in all, the price climbs from 3200 to 5600.
    EXPECT_EQ(P::getCostSkill(SkillId::Undo), 5600);
    P::prop_price = 0;
    EXPECT_EQ(P::getCostSkill(SkillId::FiveBubbles), 1100);
}

TEST(Player, PagesDivideTheLevels) {
    // Page 0 holds the 81 levels 0 to 80 and later pages 89 each: page 40 starts at 81 + 39 * 89 =
    // 3552. A page outside the range is empty, its last level one below its first.
    for (const auto& [page, first, last] :
         {std::tuple{-1, 0, -1}, {0, 0, 80}, {1, 81, 169}, {40, 3552, 3640}, {50, 3641, 3640}}) {
        EXPECT_EQ(std::pair(P::getPageStartLevelID(page), P::getPageLastLevelID(page)), std::pair(first, last));
    }
    for (const auto& [level, page] : {std::pair{80, 0}, {81, 1}, {3640, 40}, {3641, 0}}) {
        EXPECT_EQ(P::getBigMapPageIndex(level), page);
    }
    P::curBigMapID = 2;
    // Page 2 starts at 81 + 89 = 170, and 5 is counted from there.
    EXPECT_EQ(P::getPageLevelID(5), 175);
}

TEST(Player, LevelsUnlockOnceAndMarkersAreCreatedOnce) {
    EXPECT_TRUE(P::unlockMap(5999));
    // Both halves must be false: nothing is newly unlocked, and the level does not count as
    // locked, not even -1 and 6000, which lie outside the range.
    for (const int level : {-1, 0, 5999, 6000}) EXPECT_FALSE(P::unlockMap(level) || P::checkMapIsLock(level));
    EXPECT_EQ(P::getLastOpenMapID(), 5999);

    const int cup = MapControlKind::RewardCup;
    const auto checks = [&] {
        return std::tuple(P::checkMapControlUnlock(7, cup), P::checkMapControlReady(7, cup),
                          P::checkMapControlComplete(7, cup));
    };
    // Only `addMapControlData` creates a marker; setting one that does not exist is refused and
    // leaves nothing behind.
    EXPECT_FALSE(P::setMapControl(7, cup, Mark::Ready));
    EXPECT_EQ(checks(), std::tuple(false, false, false));
    EXPECT_TRUE(P::addMapControlData(7, cup, Mark::Ready));
    EXPECT_EQ(checks(), std::tuple(true, true, false));
    EXPECT_TRUE(P::setMapControl(7, cup, Mark::Done));
    EXPECT_FALSE(P::addMapControlData(7, cup, Mark::Unlocked));
    // The refused second add has not put the marker back to `Unlocked`. A marker that is done no
    // longer counts as unlocked or ready.
    EXPECT_EQ(checks(), std::tuple(false, false, true));
    EXPECT_FALSE(P::addMapControlData(6000, cup, Mark::Unlocked));
}

TEST(Player, NumberTexts) {
    EXPECT_EQ(P::getDataNumK(1500, 1000), "1.5/");
    EXPECT_EQ(P::getDataNumK(1000, 1000), "1000");
    for (const auto& [n, text] : {std::pair{1000, "1000"},
                                  {1005, "1.005"},
                                  {1000000, "1000.000"},
                                  {1002003, "1.002.003"},
                                  {1234567, "1.234.567"}}) {
        EXPECT_EQ(P::getDataNumKmake(n), text);
    }
}

}  // namespace
