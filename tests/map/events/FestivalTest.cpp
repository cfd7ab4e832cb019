/*
 * Plays the festival map through its scenes: the return from a level, gift boxes, the daily limit,
 * the seasons, and the sums that turn levels into pages. The fixture puts a player with a running
 * festival into the shared static state of DataFestival and uiData; a test sets its own levels
 * there, shows a scene and runs frames until the map offers a level. Levels count from 0 in that
 * state and from 1 in the labels.
 */
#include "map/LayerMapV.h"
#include "map/events/LayerHoliday.h"
#include "map/events/LayerMapLoop.h"
#include "screens/AppDelegate.h"
#include "shell/time/DataFestival.h"
#include "tests/dialogs/Purse.h"

using namespace test;
using engine::Node;
using F = DataFestival;

namespace {

constexpr int kWorldLevel = 25;

// A player with 26 world levels open, who has had today's calendar gift.
class FestivalMap : public RewardTest {
protected:
    FestivalMap() {
        for (int level = 0; level <= kWorldLevel; ++level) uiData::mapInfo[level] = 1;
        uiData::curMapID = kWorldLevel;
        uiData::teachIndex = 100;
        uiDataTime::last28AllDays = uiTools::GetAbsDays(uiTools::getcurrTime());
        // True counts as already shown, so the rules do not open over the map.
        LayerMapLoop::isShowInfo = true;
        F::setStartFestival();
    }

    static void show(engine::Scene* next) {
        engine::Director::get().replaceScene(next);
        runFrames(2);
    }

    // As the level's dialogs leave things.
    static void comeBackFrom(int level, int outcome) {
        // preMapID keeps the world level to go back to while curMapID holds the festival's. The
        // scene is made last, since the map acts on winMapState as it opens.
        F::preMapID = kWorldLevel;
        F::curFmapID = uiData::curMapID = level;
        F::winMapState = outcome;
        show(LayerMapV::createFestivalScene());
    }

    static std::string offeredLevel() {
        // Gives the map time to finish what the outcome sets off. Where no level dialog opens, the
        // tests expect the text "nothing".
        runFrames(200);
        return textAt("LayerLevelRequst/AtlasLabel_Lv");
    }

    static void tapAndWait(std::string_view path) {
        runFrames(40);
        tap(path);
        runFrames(40);
    }

    static engine::ScrollView& view() {
        return dynamic_cast<engine::ScrollView&>(*drive::findNode("LayerMapLoop/ScrollView_map"));
    }

    static void scrollTo(float y) {
        // What the wheel sets going is stopped before the position is set, or it could shift it
        // again. The container moves down for the view to go up, hence -y.
        view().onWheel(0.01f);
        view().stopAutoScroll();
        view().getInnerContainer().setPosition({0, -y});
        runFrames(1);
    }

    static std::vector<int> loadedPages() {
        std::vector<int> pages;
        for (int page = 0; page < 16; ++page) {
            if (view().require("Node_Map_View").getChildByTag(page)) pages.push_back(page);
        }
        return pages;
    }
};

TEST_F(FestivalMap, EachOutcomeLeadsToItsLevel) {
    struct Case {
        int played, furthest, outcome;
        std::string_view offered;
        int cursor, newFurthest;
    };
    // Winning level 2 moves the cursor to 3, shown as 4. A replay keeps the cursor at 2 but still
    // opens level 3, and a furthest level of 7 is not lowered by a win of level 2.
    for (const Case& c : {Case{2, 2, MapReturnMode::WonGoOn, "4", 3, 3},
                          {2, 2, MapReturnMode::WonReplay, "3", 2, 3},
                          {2, 7, MapReturnMode::WonGoOn, "4", 3, 7},
                          {2, 2, MapReturnMode::LostRetry, "3", 2, 2},
                          {2, 2, MapReturnMode::None, "nothing", 2, 2}}) {
        SCOPED_TRACE(c.outcome);
        F::curFMaxmapID = c.furthest;
        comeBackFrom(c.played, c.outcome);
        EXPECT_EQ(offeredLevel(), c.offered);
        // The -1 shows that the outcome was used up and cannot be handled again.
        EXPECT_EQ(std::tuple(F::curFmapID, F::curFMaxmapID, F::winMapState), std::tuple(c.cursor, c.newFurthest, -1));
    }
}

TEST_F(FestivalMap, ABoxPaysOnceEvenIfTheMapIsDraggedAway) {
    F::curFMaxmapID = 149;
    comeBackFrom(149, MapReturnMode::WonGoOn);
    tap("LayerMapLoop/Node_UI_Top/Button_0");
    // Drags the map to its foot while the box opens. Level 149 lies on page 4, which is no longer
    // loaded there, so the gift must not depend on that page.
    scrollTo(0);
    runFrames(90);
    tapAndWait("LayerGiftRewards/Button_0");
    EXPECT_EQ(offeredLevel(), "151");
    EXPECT_THAT(loadedPages(), testing::ElementsAre(0, 1));
    EXPECT_EQ(Purse::saved().coins, 2950);

    comeBackFrom(149, MapReturnMode::WonGoOn);
    EXPECT_EQ(offeredLevel(), "151");
    EXPECT_FALSE(isShown("LayerGiftRewards"));
}

// The game may be saved, and ended there, while a box opens. Going to the background pays the gift, and the save holds
// it with the box opened; a plain save holds neither, so the box waits for the level to be won again. Either way the
// gift is had once: also when the game comes back from the background and the player collects it.
TEST_F(FestivalMap, ABoxSavedWhileItOpensPaysOnce) {
    constexpr int kLevel = 149;
    constexpr int kGiftCoins = 2950;
    struct Case {
        std::string_view save;
        void (*saveNow)();
        int markSaved, coinsSaved;
    };
    const Case kCases[] = {
        {"on going to the background", [] { AppDelegate().applicationDidEnterBackground(); }, Mark::Done, kGiftCoins},
        {"plainly", [] { uiRms::writeRMS(); }, Mark::Opening, 0},
    };
    for (const Case& c : kCases) {
        SCOPED_TRACE(c.save);
        Purse::empty();
        F::mapControl[kLevel] = Mark::Unlocked;
        F::curFMaxmapID = kLevel;
        comeBackFrom(kLevel, MapReturnMode::WonGoOn);
        for (int frame = 0; frame < 60 && F::mapControl[kLevel] != Mark::Opening; ++frame) runFrames(1);
        ASSERT_EQ(F::mapControl[kLevel], Mark::Opening);
        // Going on is tried in a process of its own, so this one still stands at the opening box
        // for the save below.
        inOwnProcess([&] {
            c.saveNow();
            AppDelegate().applicationWillEnterForeground();
            runFrames(90);
            tapAndWait("LayerGiftRewards/Button_0");
            EXPECT_EQ(Purse::saved().coins, kGiftCoins) << "on going on";
        });
        inOwnProcess(c.saveNow);

        // What the restart finds, and then another win of the level.
        startScene();
        // Read after the scene has started, so that whatever its start did in memory gives way to
        // what was saved.
        uiRms::readRMS();
        EXPECT_EQ(std::tuple(F::mapControl[kLevel], uiData::curCoin, F::curFMaxmapID),
                  std::tuple(c.markSaved, c.coinsSaved, kLevel + 1));
        comeBackFrom(kLevel, MapReturnMode::WonGoOn);
        runFrames(90);
        // The dialog comes where the save held the box still opening. With the box done, the 2950
        // coins are in the save already, so both ways end at the same sum.
        if (isShown("LayerGiftRewards")) tapAndWait("LayerGiftRewards/Button_0");
        EXPECT_EQ(offeredLevel(), "151");
        EXPECT_EQ(Purse::saved().coins, kGiftCoins);
    }
}

TEST_F(FestivalMap, TheLastBoxEndsItAndItsPrizeCannotBeLost) {
    F::curFMaxmapID = 449;
    comeBackFrom(449, MapReturnMode::WonGoOn);
    runFrames(120);
    ASSERT_TRUE(isShown("LayerGiftRewards"));
    startScene();
    EXPECT_EQ(Purse::saved().coins, 90000);
    EXPECT_TRUE(F::isInPhase(EventPhase::Finished));
    EXPECT_EQ(std::tuple(F::curFmapID, F::curFMaxmapID), std::tuple(449, 449));
}

TEST_F(FestivalMap, TheDaysLimitStopsOnlyTheNewestLevel) {
    uiDataTime::curdayFestivalWinCount = 15;
    // Furthest level 16 bears the number 17. So 18 is locked, 16 can be played again despite the
    // limit, and 17 meets the dialog that ends the day.
    F::curFMaxmapID = 16;
    show(LayerMapV::createScene());
    tapAndWait("Button_11");
    const auto tapLevel = [](int number) {
        Node& page = *view().require("Node_Map_View").getChildByTag(0);
        tapAt(page.require(fmt::format("ProjectNode_{}", number)).getWorldPosition());
    };
    tapLevel(18);
    EXPECT_EQ(offeredLevel(), "nothing") << "it is locked";
    tapLevel(16);
    EXPECT_EQ(offeredLevel(), "16");
    tapAndWait("LayerLevelRequst/Button_0");
    tapLevel(17);
    tapAndWait("LayerExitDayEnd/Button_1");
    EXPECT_FALSE(isShown("LayerMapLoop"));
    EXPECT_EQ(std::tuple(F::isInFestivalMode, F::preMapID, uiData::curMapID), std::tuple(false, -1, kWorldLevel));
}

TEST_F(FestivalMap, EveryPageOfBothSeasonsLoadsAsItIsReached) {
    for (const std::string_view day : {"2026-03-02T10:00:00", "2026-04-02T10:00:00"}) {
        setClock(day);
        comeBackFrom(0, MapReturnMode::None);
        for (int page = 1; page < 15; ++page) {
            // A page is 3200 high, so page 3 is viewed at 9700 and pages 2 to 4 must be loaded;
            // page 14 has no upper neighbour.
            scrollTo(page * 3200 + 100);
            EXPECT_EQ(view().getInnerContainer().getPosition().y, -page * 3200 - 100);
            EXPECT_EQ(loadedPages().front(), page - 1);
            EXPECT_EQ(loadedPages().back(), std::min(page + 1, 14));
        }
        for (int level = 0; level < F::kLevelCount; ++level) {
            // Every fifth level has a box: 4, 9, 14 and so on start as Unlocked.
            EXPECT_EQ(F::mapControl[level], level % 5 == 4 ? Mark::Unlocked : Mark::None) << level;
        }
    }
}

TEST_F(FestivalMap, AWinOfLastMonthOpensNothingInThisOne) {
    F::curFMaxmapID = 40;
    // The clock moves on after the furthest level is set, so that level belongs to the month
    // before and must fall back to 0.
    setClock("2026-04-01T00:00:10");
    comeBackFrom(40, MapReturnMode::WonGoOn);
    EXPECT_EQ(offeredLevel(), "nothing");
    EXPECT_EQ(F::curFMaxmapID, 0);
}

TEST_F(FestivalMap, TheWorldMapKeepsItsOwnLevel) {
    F::curFMaxmapID = 302;
    comeBackFrom(301, MapReturnMode::WonGoOn);
    EXPECT_EQ(offeredLevel(), "303");

    // The game is ended here, with the save that the sequence wrote.
    F::preMapID = -1;
    // comeBackFrom put 301 into curMapID, but the save must hold the world's level 25.
    uiRms::readRMS();
    EXPECT_EQ(uiData::curMapID, kWorldLevel);
}

TEST_F(FestivalMap, TheInvitationComesOnceAndLeadsIn) {
    show(LayerMapV::createScene());
    auto& map = dynamic_cast<LayerMapV&>(*drive::findNode("LayerMapV"));
    LayerMapLoop::isShowInfo = false;
    ASSERT_TRUE(map.checkIsShowFestivalWelcomeback());
    tapAndWait("LayerFestivalWelcom/Button_1");
    EXPECT_TRUE(isShown("LayerMapLoop/LayerFestivalInfo"));
    EXPECT_FALSE(map.checkIsShowFestivalWelcomeback());
}

TEST_F(FestivalMap, TheHolidayListGivesOneWaitingGiftAVisitAndEndsWithTheLast) {
    // Two gifts wait, so the first visit must pay one and leave the festival running for the
    // second.
    F::rewardControl[9] = F::rewardControl[30] = Mark::Unlocked;
    const auto visit = [this] {
        open<LayerHoliday>();
        runFrames(120);
        tapAndWait("LayerGiftRewards/Button_0");
    };
    visit();
    EXPECT_EQ(Purse::saved(), Purse::of({{SkillId::Rainbow, 2}}));
    tapAndWait("LayerHoliday/Node_UI_Top/Button_0");
    visit();
    EXPECT_EQ(Purse::saved().coins, 50000);
    EXPECT_FALSE(isShown("LayerHoliday") || F::isRunning() || F::isInFestivalMode);
}

// The map is a column of pages, counted from its foot. Both seasons that run have 15 pages of 30 levels.
TEST(FestivalPageSums, FindLevelsAndPlaces) {
    ASSERT_EQ(DataFestival::seasonResID, 1);
    EXPECT_EQ(LayerMapLoop::pageCount(), 15);
    struct Level {
        int level, page;
    };
    for (const auto [level, page] : {Level{0, 0}, {29, 0}, {30, 1}, {449, 14}}) {
        EXPECT_EQ(LayerMapLoop::getPageId(level), page) << level;
    }
    EXPECT_EQ(LayerMapLoop::getPageStartId(0), 0);
    EXPECT_EQ(LayerMapLoop::getPageStartId(14), 420);
    EXPECT_EQ(LayerMapLoop::getPageLvCount(3), 30);
    // Page 3 starts where page 2 ends: 3 * 3200 here and (2 + 1) * 3200 on the next line are both
    // 9600.
    EXPECT_EQ(LayerMapLoop::getMapPagePos(3), 9600);
    EXPECT_EQ(LayerMapLoop::getMapScrollH(2), 9600);
    struct Distance {
        float distance;
        int page;
    };
    // 44799 is one short of 14 * 3200 and still on page 13. A distance far past the top is held at
    // the last page.
    for (const auto [distance, page] : {Distance{0, 0}, {3199, 0}, {3200, 1}, {44799, 13}, {1e6f, 14}}) {
        EXPECT_EQ(LayerMapLoop::getPageIdByDis(distance), page) << distance;
    }
}

// The first art set has half pages at both ends, and a page more.
TEST(FestivalPageSums, FollowTheSeasonsRowOfTheTable) {
    // The season is static and shared with other tests, so it is put back at the end. The checks
    // in between are EXPECTs, which let the function reach that line.
    const int season = std::exchange(DataFestival::seasonResID, 0);
    EXPECT_EQ(LayerMapLoop::pageCount(), 16);
    struct Level {
        int level, page, first;
    };
    // Page 0 has 15 levels, so page 14 starts at 15 + 13 * 30 = 405 and page 15 at 435, which
    // leaves 15 of the 450.
    for (const auto [level, page, first] : {Level{14, 0, 0}, {15, 1, 15}, {434, 14, 405}, {435, 15, 435}}) {
        EXPECT_EQ(LayerMapLoop::getPageId(level), page) << level;
        EXPECT_EQ(LayerMapLoop::getPageStartId(page), first) << level;
    }
    EXPECT_EQ(LayerMapLoop::getPageLvCount(15), 15);
    EXPECT_EQ(LayerMapLoop::getPageStartId(16), DataFestival::kLevelCount);
    EXPECT_EQ(LayerMapLoop::getMapScrollH(15), 16 * 3200);
    DataFestival::seasonResID = season;
}

TEST_F(FestivalMap, StepsKeptOnTheMapDoTheWorkOfThoseCalled) {
    F::curFMaxmapID = 40;
    F::curFmapID = 35;
    show(LayerMapV::createFestivalScene());
    auto& map = dynamic_cast<LayerMapLoop&>(*drive::findNode("LayerMapLoop"));

    // Back to the cursor's level after a drag.
    const engine::Vec2 atCursor = view().getInnerContainer().getPosition();
    scrollTo(200);
    map.modifyMapInnerPosY(35);
    EXPECT_EQ(view().getInnerContainer().getPosition(), atCursor);

    // The rules open only on a first visit, to a festival not yet begun, once a run.
    EXPECT_FALSE(map.checkAndShowInfo());
    // Both conditions are turned round here: no level won yet, and the rules not shown. The first
    // call then opens them and the second is refused.
    F::curFMaxmapID = 0;
    LayerMapLoop::isShowInfo = false;
    EXPECT_TRUE(map.checkAndShowInfo());
    EXPECT_FALSE(map.checkAndShowInfo());
    runFrames(40);
    EXPECT_TRUE(isShown("LayerFestivalInfo"));
    F::curFMaxmapID = 40;
    startScene();

    // The return from a level is handled as on opening.
    F::preMapID = kWorldLevel;
    F::curFmapID = 12;
    show(LayerMapV::createFestivalScene());
    auto& again = dynamic_cast<LayerMapLoop&>(*drive::findNode("LayerMapLoop"));
    // Set after the map has opened, so that the step called next handles the win and not the
    // opening. Level 12 won leads to 13, shown as 14.
    F::winMapState = MapReturnMode::WonGoOn;
    again.ControlLogicStep_1();
    EXPECT_EQ(offeredLevel(), "14");
}

TEST_F(FestivalMap, NewStarsArePrintedOneByOneAndNoDoorStopsTheWay) {
    F::curFMaxmapID = 5;
    F::curFmapID = 0;
    F::setMapStar(0, 1);
    show(LayerMapV::createFestivalScene());
    auto& map = dynamic_cast<LayerMapLoop&>(*drive::findNode("LayerMapLoop"));
    EXPECT_FALSE(map.checkIsDoorLv(0));

    uiData::winStarNum = 3;
    F::winMapState = MapReturnMode::WonGoOn;
    map.ControlPrintStar_1();
    Node& stars = *drive::findNode("LayerMapLoop/ProjectNode_1/Button_0/Node_layer_stars");
    // Starts with the one star stored before the win, and a value is added only when it changes.
    // Looking after each frame, a jump from 1 to 3 would show as a missing 2.
    std::vector<int> stored{F::getMapStar(0)};
    for (int frame = 0; frame < 150; ++frame) {
        runFrames(1);
        if (F::getMapStar(0) != stored.back()) stored.push_back(F::getMapStar(0));
    }
    EXPECT_THAT(stored, testing::ElementsAre(1, 2, 3));
    EXPECT_TRUE(stars.require("Sprite_StarOn_3").isVisible());
    // And on, past the box that the first level lacks, to the cursor's level.
    EXPECT_EQ(offeredLevel(), "1");

    startScene();
    show(LayerMapV::createFestivalScene());
    // Entered at the door step this time, the sequence must still go on to the cursor's level.
    F::winMapState = MapReturnMode::WonGoOn;
    dynamic_cast<LayerMapLoop&>(*drive::findNode("LayerMapLoop")).ControlDoorOpen();
    EXPECT_EQ(offeredLevel(), "1");
}

}  // namespace
