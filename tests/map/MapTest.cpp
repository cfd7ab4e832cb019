// The world map, entered with prepared players and worked by touch.
#include <gmock/gmock.h>

#include "dialogs/Rewards.h"
#include "engine/audio/Audio.h"
#include "engine/base/Files.h"
#include "engine/input/InputDispatcher.h"
#include "engine/scene/Director.h"
#include "engine/ui/ScrollView.h"
#include "map/LayerMapV.h"
#include "play/dialogs/LayerTeach.h"
#include "screens/AppDelegate.h"
#include "shell/player/OwedCoins.h"
#include "shell/save/uiRms.h"
#include "shell/sound/SoundManager.h"
#include "shell/tables/DataRewardLevel.h"
#include "shell/tables/DataTask.h"
#include "shell/time/DataFestival.h"
#include "shell/time/DataWContest.h"
#include "shell/time/Dates.h"
#include "shell/time/uiDataTime.h"
#include "tests/map/MapVisit.h"
#include "tests/support/GameRun.h"
#include "tools/drive/Journey.h"

using namespace engine;
using drive::findNode;
using testing::Contains;

namespace {

// On the first page.
constexpr int kFirstWheel = 13;
// These levels count from 0, while the number on the level dialog counts from 1. The first box
// covers levels 9 to 26; its mark sits on level 27, which stays locked until the box is opened.
constexpr int kFirstBoxStart = 9, kFirstBoxEnd = 27;

// The buttons are numbered from 1 within the page, so the level is taken relative to the page's
// first. Call this only once the page with that level is shown: findNode() gives null for a
// missing node, and the result is dereferenced here.
Node& levelButton(int level) {
    return *findNode(fmt::format("ProjectNode_Lv_{}/Button_0", level - uiData::getPageLevelID(0) + 1));
}

TEST(Map, EveryPageOpensWithItsCurrentLevelInView) {
    // All levels before the last are won, so that no page is closed to the cursor.
    MapVisit visit(uiData::kWorldLevelCount - 1);
    for (int page = 0; page < uiData::kPageCount; ++page) {
        // The two ends of a page ask for the furthest scrolling either way.
        for (const int level : {uiData::getPageStartLevelID(page), uiData::getPageLastLevelID(page)}) {
            uiData::curMapID = level;
            visit.enter();
            // This must hold before levelButton() is called, as the button is looked up on the
            // page that is shown.
            ASSERT_EQ(uiData::curBigMapID, page);
            EXPECT_TRUE(drive::isInReach(levelButton(level))) << level;
        }
    }
}

TEST(Map, ComesBackFromTheFestivalToThePageThatWasLeft) {
    MapVisit visit(200);
    // Level 3 is on page 0 and level 200 on page 2, so the page that opens tells which of the two
    // was followed.
    uiData::curMapID = 3;
    DataFestival::preMapID = 200;
    visit.enter();
    EXPECT_EQ(uiData::curBigMapID, 2);
    EXPECT_TRUE(drive::isInReach(levelButton(200)));
}

// The cursor goes to the last level of a page that has been passed, and else to its first; the last page leads to the
// first.
TEST(Map, PagingPutsTheCursorOnTheNearestLevelOfThePage) {
    struct Case {
        int level;
        std::string_view button;
        int page, cursorLevel;
    };
    constexpr int kLast = uiData::kWorldLevelCount - 1;
    // From level 200 on page 2, up leads to page 3, which is not reached yet and so gives its
    // first level. Down leads to page 1, which is passed and gives its last. From the last level,
    // up wraps round to page 0, also passed.
    const Case kCases[] = {
        {200, "ProjectNode_up", 3, uiData::getPageStartLevelID(3)},
        {200, "ProjectNode_down", 1, uiData::getPageLastLevelID(1)},
        {kLast, "ProjectNode_up", 0, uiData::getPageLastLevelID(0)},
    };
    for (const Case& c : kCases) {
        SCOPED_TRACE(fmt::format("level {}, {}", c.level, c.button));
        MapVisit visit(c.level);
        visit.enterAndSettle();
        // The buttons stand at the ends of the page.
        auto& view = dynamic_cast<ScrollView&>(*findNode("ScrollView_map"));
        Node& inner = view.getInnerContainer();
        const bool isUp = c.button == "ProjectNode_up";
        // At 0 the bottom of the content meets the bottom of the view. For the top it is moved
        // down by the difference in height: a view of 1000 and content of 3000 give -2000, which
        // puts the content's top edge at 1000.
        inner.setPositionY(isUp ? view.getContentSize().height - inner.getContentSize().height : 0);
        visit.driver.tap(*findNode(fmt::format("Panel_Lv_Items/{}/Button_0", c.button)));
        visit.driver.runFrames(60);
        ASSERT_EQ(uiData::curBigMapID, c.page);
        // The effect marks the cursor. A button's own position is relative to its level node, so
        // it is that node, the button's parent, that is compared.
        EXPECT_EQ(findNode("ProjectNode_Lv_Effect")->getPosition(),
                  levelButton(c.cursorLevel).getParent()->getPosition());
    }
}

// The menu and the events grow with the levels reached.
TEST(Map, OpensWhatTheLevelsReachedBringIn) {
    struct Case {
        int lastOpen;
        bool achievements, house, rankList, contest, festival;
    };
    // The rows stand on both sides of each threshold: achievements open between 5 and 6, the house
    // between 13 and 14, the contest between 14 and 15, the rank list between 18 and 19, the
    // festival between 19 and 20. Row 18 shows that the contest brings nothing else with it.
    constexpr Case kCases[] = {
        {5, false, false, false, false, false}, {6, true, false, false, false, false},
        {13, true, false, false, false, false}, {14, true, true, false, false, false},
        {15, true, true, false, true, false},   {18, true, true, false, true, false},
        {19, true, true, true, true, false},    {20, true, true, true, true, true},
    };
    for (const Case& c : kCases) {
        SCOPED_TRACE(c.lastOpen);
        test::inOwnProcess([&] {
            // The contest and the festival are looked up by time, so the clock is fixed before the
            // player is prepared; otherwise the result could change with the day of the run.
            test::setClock(test::kMondayMorning);
            MapVisit visit(c.lastOpen);
            // With no days away, neither the calendar nor the present comes up over the map.
            uiDataTime::last28AllDays = uiTools::today();
            visit.enter();
            const auto isShown = [](int button) { return findNode(fmt::format("Node_UI_Top/Button_{}", button)); };
            EXPECT_EQ(isShown(8) != nullptr, c.achievements);
            EXPECT_EQ(isShown(7) != nullptr, c.house);
            EXPECT_EQ(isShown(10) != nullptr, c.rankList);
            EXPECT_EQ(DataWContest::isRunning(), c.contest);
            EXPECT_EQ(DataFestival::isRunning(), c.festival);
        });
        forgetSaves();
    }
}

TEST(Map, OnlyOpenLevelsCanBeChosen) {
    // Levels 0 to 4 are won, which makes 5 the last open level and 6 the first locked one.
    MapVisit visit(5);
    visit.enterAndSettle();
    visit.driver.tap(levelButton(6));
    // The wait gives a dialog time to come up, so that finding none means something.
    visit.driver.runFrames(120);
    EXPECT_FALSE(findNode("LayerLevelRequst"));
    visit.driver.tap(levelButton(4));
    // Level 4 is offered as number 5.
    EXPECT_EQ(visit.offeredLevel(), 5);
}

// While the sequence after a level runs, a menu button still clicks and dips under the finger, and does nothing more.
TEST(Map, TheMenuAnswersAFingerWhileBusyAndDoesNothingMore) {
    MapVisit visit(6);
    for (const bool isBusy : {true, false}) {
        SCOPED_TRACE(isBusy ? "busy" : "free");
        if (isBusy) {
            // enter() runs a single frame, so the sequence has only just begun when the finger
            // comes down. In the second pass the scene is replaced and settled, and the same touch
            // must then open the settings.
            visit.enter(MapReturnMode::WonGoOn, 1);
        } else {
            visit.enterAndSettle();
        }
        ASSERT_EQ(LayerMapV::isBusy, isBusy);
        Node& settings = visit.driver.get("LayerMapV/Node_UI_Down/Button_1");
        const Vec2 finger = drive::worldRectOf(settings).center();
        std::vector<std::string> played;
        // The observer holds a reference to a vector that lives for one pass only, so it has to be
        // taken off again before the pass ends.
        audio::setObserver([&](audio::Id, std::string_view file) { played.emplace_back(file); });
        // The touch is sent in two halves instead of as a tap, because the dip can be seen only
        // while the finger is down.
        InputDispatcher::get().touchBegan(finger);
        visit.driver.runFrames(1);
        EXPECT_LT(settings.getScale().x, 1);
        EXPECT_THAT(played, Contains(fileOf(SoundEffect::Click)));
        audio::setObserver({});
        InputDispatcher::get().touchEnded(finger);
        visit.driver.runFrames(30);
        EXPECT_EQ(findNode("LayerMapSet") != nullptr, !isBusy);
    }
}

TEST(Map, WhatIsOfferedAndSavedAfterALevel) {
    struct Case {
        int level, outcome, stars;
        int offered, lastOpen, storedStars;
    };
    constexpr int kLast = uiData::kWorldLevelCount - 1;
    // Going on from level 6 offers 7, while a replay offers 6 again although 7 is now open. The
    // lost level is given 3 stars on purpose: none of them may be stored. After the last level
    // there is nothing further to open, so the offer goes back to level 0.
    constexpr Case kCases[] = {
        {6, MapReturnMode::WonGoOn, 2, 7, 7, 2},
        {6, MapReturnMode::WonReplay, 3, 6, 7, 3},
        {6, MapReturnMode::LostRetry, 3, 6, 6, 0},
        {80, MapReturnMode::WonGoOn, 3, 81, 81, 3},  // The last levels of pages.
        {169, MapReturnMode::WonReplay, 1, 170, 170, 1},
        {kLast, MapReturnMode::WonGoOn, 3, 0, kLast, 3},
    };
    for (const Case& c : kCases) {
        SCOPED_TRACE(fmt::format("level {}, outcome {}", c.level, c.outcome));
        test::inOwnProcess([&] {
            MapVisit visit(c.level);
            visit.enterAndSettle(c.outcome, c.stars);
            EXPECT_EQ(visit.offeredLevel(), c.offered + 1);
            EXPECT_EQ(uiData::curBigMapID, uiData::getBigMapPageIndex(c.offered));
        });
        // This run starts from the files alone, so it sees what the first one saved and not what
        // it merely held in memory.
        test::runGame([&] {
            EXPECT_EQ(uiData::curMapID, c.offered);
            EXPECT_EQ(uiData::getLastOpenMapID(), c.lastOpen);
            EXPECT_EQ(uiData::getMapStar(c.level), c.storedStars);
            // The player has one star from each level before this one, which makes `level` stars,
            // plus those of this level. Level 6 won with 2 stars gives 10000 * 8 + 6 + 2 = 80008;
            // lost, it gives 10000 * 7 + 6 = 70006.
            EXPECT_EQ(uiData::submitData, 10000 * (c.lastOpen + 1) + c.level + c.storedStars);
        });
        forgetSaves();
    }
}

// A new player is met by the story; a returning one by the calendar, or after a longer break by a present. Neither
// comes after a level.
TEST(Map, GreetsOnlyAnEntryThatNoLevelLeadsTo) {
    enum Greeting { None, Story, Calendar, Present };
    struct Case {
        bool isNew;
        int outcome, daysAway;
        Greeting greeting;
    };
    // Three days away still bring the calendar and four the present, so both sides of that limit
    // are here. A new player gets the story on either side of it, and the rows with an outcome get
    // nothing however long the break was.
    constexpr Case kCases[] = {
        {true, MapReturnMode::None, 4, Story},      {true, MapReturnMode::None, 3, Story},
        {false, MapReturnMode::None, 0, None},      {false, MapReturnMode::None, 3, Calendar},
        {false, MapReturnMode::None, 4, Present},   {false, MapReturnMode::WonGoOn, 2, None},
        {false, MapReturnMode::WonReplay, 4, None}, {false, MapReturnMode::LostRetry, 4, None},
    };
    for (const Case& c : kCases) {
        SCOPED_TRACE(fmt::format("new {}, outcome {}, {} days away", c.isNew, c.outcome, c.daysAway));
        test::inOwnProcess([&] {
            MapVisit visit(c.isNew ? 0 : 6);
            if (c.isNew) uiData::teachIndex = 0;
            // Starting from 0 makes the 5 easy levels checked below the work of the present alone.
            uiData::easyLevelCount = 0;
            uiDataTime::last28AllDays = uiTools::today() - c.daysAway;
            visit.enter(c.outcome, 1);
            visit.driver.runFrames(30);
            // All three dialogs are checked in every row, so a greeting that comes in addition to
            // the right one fails as well.
            EXPECT_EQ(findNode("LayerLevelRequstFirst") != nullptr, c.greeting == Story);
            EXPECT_EQ(findNode("LayerDays28") != nullptr, c.greeting == Calendar);
            EXPECT_EQ(findNode("LayerWelcomBackGift") != nullptr, c.greeting == Present);
            EXPECT_EQ(uiData::easyLevelCount, c.greeting == Present ? 5 : 0);
        });
        forgetSaves();
    }
}

// Once on entry and once more six seconds later, unless the player is still in the first lessons.
TEST(Map, RefreshesTheBannerTwiceAVisit) {
    for (const auto& [step, banners] : {std::pair{TeachStep::FirstShot, 0}, {TeachStep::ChooseLongLine, 2}}) {
        SCOPED_TRACE(step);
        // The init-captures make plain variables of the two names, since not every compiler lets a
        // lambda capture structured bindings.
        test::inOwnProcess([&, step = step, banners = banners] {
            MapVisit visit(6);
            uiData::teachIndex = step;
            uiDataTime::last28AllDays = uiTools::today();
            // The result is dropped: the call is there so that what the host was asked before the
            // entry is not counted.
            visit.driver.host().takeCalls();
            visit.enter();
            // At 60 frames a second this is more than 16 seconds. A banner that went on refreshing
            // every six seconds would have come a third time by then.
            visit.driver.runFrames(1000);
            EXPECT_EQ(visit.driver.host().count("showBanner"), banners);
        });
        forgetSaves();
    }
}

TEST(Map, OnlyNewStarsCountAndFillTheBox) {
    // Levels 9 to 11 start with one star each, and none of these has been counted into the box.
    MapVisit visit(kFirstBoxStart + 3);
    // The order matters, as the second pass builds on the first. Three stars on a level that had
    // one are 2 new ones. Winning it again with 2 then changes neither the 3 stored nor the 2 in
    // the box.
    for (const auto& [won, stored] : {std::pair{3, 3}, {2, 3}}) {
        // Going on moved the cursor to the next level, so it is put back on the one being won.
        uiData::curMapID = kFirstBoxStart;
        visit.enterAndSettle(MapReturnMode::WonGoOn, won);
        EXPECT_EQ(uiData::getMapStar(kFirstBoxStart), stored);
        EXPECT_EQ(uiData::newBoxStarNum, 2);
    }
}

// A new star either lifts the box to its next tier or is counted into it, except in the last tier.
TEST(Map, AStarGrowsTheBoxTierByTier) {
    struct Case {
        int tier, stars;
        std::string_view dialog;
        int tierAfter;
    };
    // One star is added in each row. In tier 0, 5 becomes 6 and is only counted, while 7 becomes 8
    // and lifts the box; in tier 3, 47 becomes 48 and does the same. Tier 4 has nothing above it,
    // so the sequence goes straight to the level dialog.
    constexpr Case kCases[] = {
        {0, 5, "LayerMapBoxPress", 0},  {0, 7, "LayerMapBoxUpgrade", 1}, {3, 47, "LayerMapBoxUpgrade", 4},
        {4, 60, "LayerLevelRequst", 4}, {4, 998, "LayerLevelRequst", 4},
    };
    for (const Case& c : kCases) {
        SCOPED_TRACE(fmt::format("tier {}, {} stars", c.tier, c.stars));
        test::inOwnProcess([&] {
            // Level 10 lies within the box's levels and has no star yet, so the one it is won with
            // is new.
            MapVisit visit(kFirstBoxStart + 1);
            uiData::curBoxType = c.tier;
            uiData::curBoxStarNum = uiData::newBoxStarNum = c.stars;
            visit.enter(MapReturnMode::WonGoOn, 1);
            // Waiting for whichever dialog comes first lets a wrong one be reported by the next
            // check, instead of being passed over while waiting for the right one.
            ASSERT_TRUE(visit.driver.runUntil([] {
                return findNode("LayerMapBoxUpgrade") || findNode("LayerMapBoxPress") || findNode("LayerLevelRequst");
            }));
            EXPECT_TRUE(findNode(c.dialog));
            visit.settle();
            EXPECT_EQ(uiData::curBoxType, c.tierAfter);
            // The last tier counts the star too, only without a dialog: 998 becomes 999.
            EXPECT_EQ(uiData::newBoxStarNum, c.stars + 1);
        });
        forgetSaves();
    }
}

TEST(Map, ABoxLeftUnopenedHoldsTheRoadUntilItIsTapped) {
    MapVisit visit(kFirstBoxEnd - 1);
    // Levels 9 to 24 get three stars and level 26 is about to be won with three. That leaves level
    // 25, with its single star, as the one level of the box worth playing again.
    for (int level = kFirstBoxStart; level < kFirstBoxEnd - 2; ++level) uiData::setMapStar(level, 3);
    visit.enter(MapReturnMode::WonGoOn, 3);
    visit.tap("LayerMapBoxCompelet/Button_1");
    // The replay offers level 25, shown as number 26, and not the level just won. The box stays
    // unopened, so level 27 is still locked.
    EXPECT_EQ(visit.offeredLevel(), kFirstBoxEnd - 1);
    EXPECT_TRUE(uiData::checkMapIsLock(kFirstBoxEnd));

    visit.tap("LayerLevelRequst/Button_0");
    visit.driver.waitUntilGone("LayerLevelRequst");
    // The box is reached through its star node: both hang under the same parent, whose Button_0
    // takes the tap.
    visit.driver.tap(findNode("Panel_Lv_Items/Node_star")->getParent()->require("Button_0"));
    EXPECT_TRUE(LayerMapV::isBusy);
    visit.settle();
    // Once the box is opened the road goes on to level 27, shown as number 28. The box also brings
    // the third crop, and its star count starts again from 0.
    EXPECT_EQ(visit.offeredLevel(), kFirstBoxEnd + 1);
    EXPECT_TRUE(uiData::checkMapControlComplete(kFirstBoxEnd, MapControlKind::StarBox));
    EXPECT_EQ(uiData::curUnlockCropNum, 3);
    EXPECT_EQ(uiData::newBoxStarNum, 0);
}

// The game may be sent away while the prizes rise: what it saves then holds them and the box opened, so that the box
// cannot pay them again.
TEST(Map, ABoxSavedAsItsPrizesAreCollectedPaysOnce) {
    using Purse = std::pair<int, decltype(uiData::skillsNum)>;
    // Coins that are owed but not yet paid in are added to the balance, so the sum stays the same
    // when a coin passes from one to the other.
    const auto purse = [] { return Purse{uiData::getCoins() + OwedCoins::total(), uiData::skillsNum}; };
    std::FILE* paid = std::tmpfile();  // shared with the first run, which writes what it saved
    ASSERT_TRUE(paid);
    test::inOwnProcess([&] {
        MapVisit visit(kFirstBoxEnd - 1);
        for (int level = kFirstBoxStart; level < kFirstBoxEnd - 2; ++level) uiData::setMapStar(level, 3);
        // The mark and the type are set directly, which makes the box ready and of the last type
        // whatever its stars are. The last type is also what the number of eggs below is taken
        // from.
        uiData::setMapControl(kFirstBoxEnd, MapControlKind::StarBox, Mark::Unlocked);
        uiData::curBoxType = uiData::kBoxTypeCount - 1;
        visit.enter(MapReturnMode::WonGoOn, 3);
        visit.tap("LayerMapBoxCompelet/Button_0");
        const Purse before = purse();
        for (int egg = 0; egg < uiData::boxPickStarNum.back(); ++egg)
            visit.tap(fmt::format("LayerMapBoxCropMaster/Button_{}", egg));
        // This button collects the prizes. After a single frame the dialog must still be up, as it
        // is the time before it closes that is tested.
        visit.tap("LayerMapBoxCropMaster/Button_12");
        visit.driver.runFrames(1);
        ASSERT_TRUE(findNode("LayerMapBoxCropMaster"));
        // The step into the background is called directly, so no frame runs between the collecting
        // and the save.
        AppDelegate().applicationDidEnterBackground();
        const Purse after = purse();
        // Without this, a collection that paid nothing would pass the comparison in the second
        // run.
        EXPECT_NE(after, before);
        std::fwrite(&after, sizeof after, 1, paid);
        // The bytes are pushed out at once, so they do not depend on how the process ends.
        std::fflush(paid);
    });
    Purse saved{};
    // The file is shared with the first run, whose writing left the position at its end.
    std::rewind(paid);
    // If the first run stopped before it wrote, nothing is read and the comparison below is not
    // made with an empty purse.
    ASSERT_EQ(std::fread(&saved, sizeof saved, 1, paid), 1U);
    std::fclose(paid);
    test::runGame([&] {
        // More than the saved sum would mean that the box paid again, less that a prize was lost.
        EXPECT_EQ(purse(), saved);
        EXPECT_TRUE(uiData::checkMapControlComplete(kFirstBoxEnd, MapControlKind::StarBox));
        EXPECT_EQ(uiData::curUnlockCropNum, 3);
        EXPECT_EQ(uiData::newBoxStarNum, 0);
    });
    forgetSaves();
}

// The sequence shows what the level won step by step, and the level after it opens last. A save on the way, by the back
// key or on going to the background, holds it all the same.
TEST(Map, LeavingTheSequenceKeepsWhatTheLevelWon) {
    enum Leave { BackKey, Background };
    struct Case {
        std::string_view what;
        int level, stars;
        // This is polled while the frames run, and the moment it first holds is when the player
        // leaves.
        bool (*isUnderWay)();
        Leave leave;
        int cropsAfter, boxStarsAfter;
    };
    // Levels 1 and 6 come before the box's levels and put no stars in it. Level 10 is left when
    // only 1 of its 3 stars has reached the box, and the save must hold all 3. The wheel's level
    // 12 gives the box its single star.
    const Case kCases[] = {
        {"the first frame", 6, 2, [] { return true; }, Background, 1, 0},
        {"the first crop's notice", 1, 2, [] { return findNode("LayerMapCrop") != nullptr; }, BackKey, 1, 0},
        {"the stars printed", 6, 3, [] { return uiData::getMapStar(6) == 3; }, Background, 1, 0},
        {"the stars on their way to the box", kFirstBoxStart + 1, 3, [] { return uiData::newBoxStarNum == 1; }, BackKey,
         2, 3},
        {"the box counting up", kFirstBoxStart + 1, 2, [] { return findNode("LayerMapBoxPress") != nullptr; },
         Background, 2, 2},
        {"the wheel", kFirstWheel - 1, 1, [] { return findNode("LayerLuckyDraw") != nullptr; }, BackKey, 2, 1},
    };
    for (const Case& c : kCases) {
        SCOPED_TRACE(c.what);
        test::inOwnProcess([&] {
            MapVisit visit(c.level);
            visit.enter(MapReturnMode::WonGoOn, c.stars);
            ASSERT_TRUE(visit.driver.runUntil(c.isUnderWay));
            // The next level is still locked in the running game, which shows that the player
            // leaves before the sequence has ended.
            ASSERT_TRUE(uiData::checkMapIsLock(c.level + 1));
            if (c.leave == BackKey) {
                visit.driver.pressBack();
            } else {
                visit.driver.visitBackground(1);
            }
            // The sequence goes on from what it shows; the process then ends as a kill would.
            EXPECT_TRUE(uiData::checkMapIsLock(c.level + 1));
        });
        test::runGame([&] {
            // The save is ahead of what the screen showed: the level that was locked a moment
            // before is open in the next run.
            EXPECT_FALSE(uiData::checkMapIsLock(c.level + 1));
            EXPECT_EQ(uiData::getMapStar(c.level), c.stars);
            EXPECT_EQ(uiData::curUnlockCropNum, c.cropsAfter);
            EXPECT_EQ(uiData::newBoxStarNum, c.boxStarsAfter);
        });
        forgetSaves();
    }
}

// Until the player chooses in the box's dialog, and after a replay is chosen, the box waits and the road stays closed.
TEST(Map, LeavingBeforeTheBoxIsOpenedKeepsItWaiting) {
    for (const bool chooseReplay : {false, true}) {
        SCOPED_TRACE(chooseReplay ? "replay chosen" : "still to choose");
        test::inOwnProcess([&] {
            // Level 26 is the last one before the box, so winning it makes the box due.
            MapVisit visit(kFirstBoxEnd - 1);
            visit.enter(MapReturnMode::WonGoOn, 3);
            visit.driver.waitFor("LayerMapBoxCompelet/Button_1");
            if (chooseReplay) {
                visit.tap("LayerMapBoxCompelet/Button_1");
                visit.driver.waitFor("LayerLevelRequst");
            }
            visit.driver.pressBack();
        });
        test::runGame([&] {
            // The level's own stars are kept, but unlike after an ordinary level the next one
            // stays locked. The box is still ready, and there are 2 crops because the third comes
            // only with its opening.
            EXPECT_EQ(uiData::getMapStar(kFirstBoxEnd - 1), 3);
            EXPECT_TRUE(uiData::checkMapIsLock(kFirstBoxEnd));
            EXPECT_TRUE(uiData::checkMapControlReady(kFirstBoxEnd, MapControlKind::StarBox));
            EXPECT_EQ(uiData::curUnlockCropNum, 2);
        });
        forgetSaves();
    }
}

// What waits on the next level is the player's from the sequence's first frame too, and is paid once: by the sequence
// if it runs on after a save, or at the next visit if the game ended there. The wheel and the cup are handed over by
// their dialogs, so the next visit opens them; the add-time item and the crop's mission need no dialog.
TEST(Map, LeavingTheSequenceKeepsWhatWaitsOnTheNextLevel) {
    // The table counts levels from 1 and the marks from 0.
    const int cup = DataRewardLevel::getLevelNumber(0) - 1;
    // The medals' levels count from 1 as well, hence the + 1. A medal's place in that list is also
    // its place in achievementInfo. A level without a medal gives false.
    const auto hasMedalOf = [](int level) {
        for (size_t medal = 0; medal < uiData::achievementLvs.size(); ++medal) {
            if (uiData::achievementLvs[medal] == level + 1) return uiData::achievementInfo[medal] > 0;
        }
        return false;
    };
    struct Case {
        std::string_view what;
        int level;
        std::string_view dialog;  // That hands it over, if any.
        // The cup's check captures variables, which a plain function pointer could not hold.
        std::function<bool()> isKept;
    };
    // Each level is the one before the level on which the thing waits, such as 10 for the add-time
    // item on 11. The crop's mission must count exactly 1, so a second payment shows up as 2.
    const Case kCases[] = {
        {"the add-time item", 10, "",
         [] { return uiDataTime::onLineSecond == 0 && uiData::checkMapControlComplete(11, MapControlKind::AddTime); }},
        {"the crop's mission", 8, "",
         [] { return uiData::cropsInfo[1] == 1 && DataTask::getTaskCurCount(MissionId::UnlockCrops) == 1; }},
        {"the wheel", kFirstWheel - 1, "LayerLuckyDraw",
         [] { return uiData::checkMapControlComplete(kFirstWheel, MapControlKind::LuckyWheel); }},
        {"the cup and its medal", cup - 1, "LayerMapReward",
         [&] { return uiData::checkMapControlComplete(cup, MapControlKind::RewardCup) && hasMedalOf(cup); }},
    };
    constexpr int kNextVisitFrames = 600;
    for (const Case& c : kCases) {
        for (const bool runsOn : {true, false}) {
            SCOPED_TRACE(fmt::format("{}, {}", c.what, runsOn ? "running on" : "ended"));
            // Without a dialog to look for, this gives false at once and runs no frames.
            const auto shows = [&](MapVisit& visit) {
                return !c.dialog.empty() &&
                       visit.driver.runUntil([&] { return findNode(c.dialog) != nullptr; }, kNextVisitFrames);
            };
            test::inOwnProcess([&] {
                MapVisit visit(c.level);
                // A value other than 0 is needed here, so that the 0 expected for the add-time
                // item has to come from the item.
                uiDataTime::onLineSecond = 2000;
                visit.enter(MapReturnMode::WonGoOn, 1);
                visit.driver.runFrames(20);
                visit.driver.visitBackground(5);
                // The process ends right after the save, and the next run has only that to go by.
                if (!runsOn) return;
                EXPECT_EQ(shows(visit), !c.dialog.empty());
                visit.settle();
                EXPECT_TRUE(c.isKept());
            });
            test::runGame([&] {
                MapVisit visit;
                visit.enter();
                // The dialog is due here only if the first run ended before showing it. If that
                // run went on, the thing has been handed over already.
                EXPECT_EQ(shows(visit), !runsOn && !c.dialog.empty());
                visit.settle();
                // The things without a dialog give nothing to wait for, so they are given time
                // instead.
                visit.driver.runFrames(kNextVisitFrames);
                EXPECT_TRUE(c.isKept());
                visit.enter();
                EXPECT_FALSE(shows(visit));
            });
            // A third process shows that the result was also saved, and not only reached in
            // memory.
            test::runGame([&] { EXPECT_TRUE(c.isKept()); });
            forgetSaves();
        }
    }
}

// The medal lands, and saves, while the cup's page is still open: that save holds the gifts that the page has still to
// hand over.
TEST(Map, TheMedalsSaveHoldsTheGiftsOfItsCup) {
    const int cup = DataRewardLevel::getLevelNumber(0) - 1;
    const auto gifts = [cup] {
        std::pair<int, decltype(uiData::skillsNum)> purse{0, {}};
        const int row = DataRewardLevel::getDataPos(cup + 1);
        for (int place = 0; place < Table::kRewardPairs; ++place) {
            const int good = DataRewardLevel::getGiftId(row, place), count = DataRewardLevel::getGiftNum(row, place);
            // A negative good or a count below 1 marks a place in the row that holds no gift. The
            // rest are added up, so a good that stands in two places counts with both.
            if (good < 0 || count < 1) continue;
            (isCoins(good) ? purse.first : purse.second.at(good)) += count;
        }
        return purse;
    };
    test::inOwnProcess([&] {
        MapVisit visit(cup - 1);
        // From an empty purse, what the next run finds can be compared with the gifts exactly. The
        // achievements state is cleared for the same reason: its first change then marks the
        // landing of the medal.
        uiData::curCoin = 0;
        uiData::skillsNum.fill(0);
        LayerMapV::mapBtAchieveShowState = 0;
        visit.enter(MapReturnMode::WonGoOn, 1);
        // Nothing is settled and no key is pressed after this, so the save that comes with the
        // medal is the last one before the process ends.
        ASSERT_TRUE(visit.driver.runUntil([] { return LayerMapV::mapBtAchieveShowState != 0; }));
        EXPECT_TRUE(findNode("LayerMapReward"));
    });
    test::runGame([&] {
        EXPECT_EQ(uiData::getCoins(), gifts().first);
        EXPECT_EQ(uiData::skillsNum, gifts().second);
    });
    forgetSaves();
}

TEST(Map, ACupsMedalLeavesTheNextCupOnTheAchievementsButton) {
    const int cup = DataRewardLevel::getLevelNumber(0) - 1;
    MapVisit visit(cup - 1);
    LayerMapV::mapBtAchieveShowState = 0;
    visit.enterAndSettle(MapReturnMode::WonGoOn, 1);
    ASSERT_TRUE(visit.driver.runUntil([] { return LayerMapV::mapBtAchieveShowState != 0; }));
    EXPECT_TRUE(uiData::checkMapControlComplete(cup, MapControlKind::RewardCup));
    // With the first cup done, the button shows the level of the second as the table has it,
    // counted from 1.
    EXPECT_EQ(drive::textOf(*findNode("Button_8/AtlasLabel_lv")), std::to_string(DataRewardLevel::getLevelNumber(1)));
}

// Ten taps give coins; then it rests for ten minutes, which each tap shortens by 66 seconds.
TEST(Map, TheDragonPaysUntilItMustRest) {
    struct Case {
        int rest, picks;
        int restAfter, picksAfter, coins;
    };
    // Resting, 600 becomes 534 and 67 becomes 1, and nothing is paid. 66 becomes 0, so that same
    // tap already pays: the rest is set to 600 and 9 of the 10 taps are left. With 3 taps left the
    // dragon pays at once and the 300 seconds stay as they are.
    constexpr Case kCases[] = {
        {600, 0, 534, 0, 0}, {67, 0, 1, 0, 0}, {66, 0, 600, 9, 50}, {0, 0, 600, 9, 50}, {300, 3, 300, 2, 50},
    };
    MapVisit visit(6);
    visit.enterAndSettle();
    // It may have flown to a far perch: back to the one nearest the player.
    const float cursorY = findNode("ProjectNode_Lv_Effect")->getPosition().y;
    const auto& perches = findNode("ScrollView_map")->require("Node_Dragon_Marks").getChildren();
    // The map opened with the cursor in view, so the perch whose height is closest to the cursor's
    // is one where the dragon can be tapped.
    findNode("ProjectNode_Dragon")->setPosition((*std::ranges::min_element(perches, {}, [&](const auto& perch) {
                                                    return std::abs(perch->getPosition().y - cursorY);
                                                }))->getPosition());
    for (const Case& c : kCases) {
        SCOPED_TRACE(fmt::format("{} s to rest, {} picks", c.rest, c.picks));
        // Both values are set anew in each row, so only the coins carry over, and these are
        // compared by their difference.
        uiDataTime::onLineDragonSecond = c.rest;
        uiDataTime::pickCount = c.picks;
        const int coins = uiData::getCoins();
        visit.driver.tap(visit.driver.get("ProjectNode_Dragon/Button_dragon"));
        // The rest and the taps change with the tap itself and are checked before any frame runs.
        // The coins are checked after 240 frames, when they have arrived.
        EXPECT_EQ(uiDataTime::onLineDragonSecond, c.restAfter);
        EXPECT_EQ(uiDataTime::pickCount, c.picksAfter);
        visit.driver.runFrames(240);
        EXPECT_EQ(uiData::getCoins(), coins + c.coins);
    }
}

// The back key quits at once: a prize that is claimed and still on its way is in the save it writes.
TEST(Map, TheBackKeyKeepsAWheelsPrizeOnItsWay) {
    // The wheel may give coins, time or skills, so any of them counts as the prize.
    const auto hasAny = [] {
        return uiData::getCoins() > 0 || uiDataTime::onLineAccSecond > 0 ||
               std::ranges::any_of(uiData::skillsNum, [](int count) { return count > 0; });
    };
    test::inOwnProcess([&] {
        MapVisit visit(kFirstWheel - 1);
        visit.enter(MapReturnMode::WonGoOn, 1);
        visit.tap("LayerLuckyDraw/Button_0");
        visit.driver.waitFor("LayerLuckyDraw/Button_2");
        // The purse is emptied after the spin and before the claim. What is found later can then
        // only be the prize.
        uiData::curCoin = 0;
        uiData::skillsNum.fill(0);
        uiDataTime::onLineAccSecond = 0;
        visit.driver.tap(visit.driver.get("LayerLuckyDraw/Button_2"));
        // The prize must not have arrived yet, or the back key would have nothing on its way to
        // save.
        ASSERT_FALSE(hasAny());
        visit.driver.pressBack();
    });
    test::runGame([&] {
        EXPECT_TRUE(hasAny());
        EXPECT_TRUE(uiData::checkMapControlComplete(kFirstWheel, MapControlKind::LuckyWheel));
    });
    forgetSaves();
}

TEST(Map, AWheelIsSpunOnce) {
    MapVisit visit(kFirstWheel - 1);
    visit.enter(MapReturnMode::WonGoOn, 1);
    // Either dialog ends the wait, so a wheel that stays away is reported by the next check
    // instead of by a timeout.
    ASSERT_TRUE(visit.driver.runUntil([] { return findNode("LayerLuckyDraw") || findNode("LayerLevelRequst"); }));
    EXPECT_TRUE(findNode("LayerLuckyDraw"));
    visit.settle();
    EXPECT_EQ(visit.offeredLevel(), kFirstWheel + 1);

    // The same level is won a second time, with the wheel already marked as done.
    uiData::curMapID = kFirstWheel - 1;
    visit.enter(MapReturnMode::WonGoOn, 1);
    // Nothing is settled this time: a wheel that came up again would stand unanswered and keep the
    // level dialog from opening.
    EXPECT_EQ(visit.offeredLevel(), kFirstWheel + 1);
}

}  // namespace
