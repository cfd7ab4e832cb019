// The world map's queries, launchers, lesson helpers and steps that the game keeps on the map for its dialogs, called
// directly on a prepared map.
#include <gmock/gmock.h>

#include "engine/render/Sprite.h"
#include "engine/ui/ScrollView.h"
#include "map/harvest/LayerMapHarvest.h"
#include "play/dialogs/LayerTeach.h"
#include "shell/animation/ObjAni.h"
#include "shell/tables/DataTask.h"
#include "shell/time/uiDataTime.h"
#include "shell/ui/uiTools.h"
#include "tests/map/MapVisit.h"
#include "tests/support/GameRun.h"

using namespace engine;
using namespace testing;
using drive::findNode;

namespace {

// On the first page, by position: crop 1 unlocks at 9, which opens the first star box; it covers 9 to 26 and opens
// at 27, with crop 2.
constexpr int kFirstCupPos = 7, kFirstNewsPos = 8, kFirstAddTimePos = 11, kFirstWheelPos = 13;
constexpr int kBoxStartPos = 9, kBoxLockPos = 27;

// Needs a map that has been entered: the result of findNode() is dereferenced unchecked, and a
// node of another type makes the cast throw.
LayerMapV& theMap() {
    return dynamic_cast<LayerMapV&>(*findNode("LayerMapV"));
}

TEST(MapOperations, PageQueriesAnswerForTheLoadedPage) {
    struct Case {
        int position;
        bool addTime, cup, news, starBox, wheel;
        // The crop that unlocks at this position, or -1 for none.
        int crop;
        bool inBox;
        int background;
    };
    // The background moves on one position after a crop unlocks: 9 still has 1 and 11 has 2, 27
    // still has 2 and 28 has 3. Position 27 carries two markers, the star box and crop 2, and no
    // longer counts as in the box that it opens.
    constexpr Case kCases[] = {
        {0, false, false, false, false, false, -1, false, 0},
        {kFirstCupPos, false, true, false, false, false, -1, false, 1},
        {kFirstNewsPos, false, false, true, false, false, -1, false, 1},
        {kBoxStartPos, false, false, false, false, false, 1, true, 1},
        {kFirstAddTimePos, true, false, false, false, false, -1, true, 2},
        {kFirstWheelPos, false, false, false, false, true, -1, true, 2},
        {kBoxLockPos - 1, false, false, false, false, false, -1, true, 2},
        {kBoxLockPos, false, false, false, true, false, 2, false, 2},
        {kBoxLockPos + 1, false, true, false, false, false, -1, false, 3},
    };
    // The map stands at level 3, so all the positions asked about but the first are still ahead
    // and their markers untouched.
    MapVisit visit(3);
    visit.enterAndSettle();
    LayerMapV& map = theMap();
    for (const Case& c : kCases) {
        SCOPED_TRACE(c.position);
        EXPECT_EQ(map.checkIsAddTimeLv(c.position), c.addTime);
        EXPECT_EQ(map.checkIsRewardLv(c.position), c.cup);
        EXPECT_EQ(map.checkIsNewsLv(c.position), c.news);
        EXPECT_EQ(map.checkIsStarBoxLv(c.position), c.starBox);
        EXPECT_EQ(map.checkIsLuckyDrawLv(c.position), c.wheel);
        EXPECT_EQ(map.checkIsCropLv(c.position).value_or(-1), c.crop);
        EXPECT_EQ(map.checkIsInStarBox(c.position), c.inBox);
        EXPECT_EQ(map.getLevelBgCropID(c.position), c.background);
    }
    // The queries take positions on the page, but this one answers with a level's id, hence the
    // conversion.
    EXPECT_EQ(map.getStarBoxMapID(), uiData::getPageLevelID(kBoxLockPos));

    // The markers' state counts, not only the page's plan.
    uiData::setMapControl(uiData::getPageLevelID(kBoxLockPos), MapControlKind::StarBox, Mark::Done);
    uiData::setMapControl(uiData::getPageLevelID(kFirstWheelPos), MapControlKind::LuckyWheel, Mark::Done);
    // Crop 2 now counts as unlocked, so its position has no crop left to offer.
    uiData::cropsInfo[2] = 1;
    EXPECT_FALSE(map.checkIsStarBoxLv(kBoxLockPos));
    EXPECT_FALSE(map.checkIsLuckyDrawLv(kFirstWheelPos));
    EXPECT_EQ(map.checkIsCropLv(kBoxLockPos), std::nullopt);
}

// Off the first page the level scene keeps its usual background; a page whose box is behind shows none.
TEST(MapOperations, PageQueriesOffTheFirstPage) {
    MapVisit visit(uiData::getPageStartLevelID(2) + 3);
    visit.enterAndSettle();
    // Pages count from 0, so this is the third. Ending the test here keeps a map on the wrong page
    // from giving a misleading answer.
    ASSERT_EQ(uiData::curBigMapID, 2);
    // The same position has background 3 on the first page.
    EXPECT_EQ(theMap().getLevelBgCropID(kBoxLockPos + 1), 0);
}

// What the page and cursor buttons do, also while the map is busy, which the buttons themselves are not.
TEST(MapOperations, PageAndCursorWorkRunsWithoutItsButtons) {
    // The last level of the world puts the map on the last page, from where the next page is the
    // first again.
    MapVisit visit(uiData::kWorldLevelCount - 1);
    visit.enterAndSettle();
    // Set only after the map has settled, so that the calls below run while it is busy.
    LayerMapV::isBusy = true;
    ASSERT_EQ(uiData::curBigMapID, uiData::kPageCount - 1);
    theMap().BtNextPageLogic();
    EXPECT_EQ(uiData::curBigMapID, 0);
    theMap().BtNextPageLogic();
    EXPECT_EQ(uiData::curBigMapID, 1);
    theMap().BtPrePageLogic();
    EXPECT_EQ(uiData::curBigMapID, 0);
    // Lets the page changes finish before positions are read.
    visit.driver.runFrames(90);

    auto& view = dynamic_cast<ScrollView&>(*findNode("ScrollView_map"));
    Node& inner = view.getInnerContainer();
    const Vec2 atCursor = inner.getPosition();
    // Scrolls to the far end of the range: a view 700 high over content 2000 high gives 700 - 2000
    // = -1300. BtToRolePos() then has a way to go back.
    inner.setPositionY(view.getContentSize().height - inner.getContentSize().height);
    theMap().BtToRolePos();
    visit.driver.runFrames(90);
    EXPECT_EQ(inner.getPosition(), atCursor);

    // The menu's lower wing.
    Node& menu = *findNode("LayerMapV/Node_UI_Down")->getChildren().front();
    const Vec2 home = menu.getPosition();
    // Out and in again must end exactly at the start, or the menu would drift a little with each
    // touch.
    theMap().uiTouchMoveOut();
    visit.driver.runFrames(60);
    EXPECT_NE(menu.getPosition(), home);
    theMap().uiTouchMoveIn();
    visit.driver.runFrames(60);
    EXPECT_EQ(menu.getPosition(), home);
}

TEST(MapOperations, LaunchersOpenTheirDialogs) {
    struct Case {
        std::string_view name;
        std::function<void(LayerMapV&)> launch;
        std::string_view dialog;
    };
    const Case kCases[] = {
        {"settings", [](LayerMapV& map) { map.ShowLayerSet(); }, "LayerMapSet"},
        {"rank list", [](LayerMapV& map) { map.ShowLayerRankList(); }, "LayerRankList"},
        {"contest", [](LayerMapV& map) { map.ShowLayerTop(); }, "LayerTop"},
        {"power-up", [](LayerMapV& map) { map.ShowLayerBuyPower(1); }, "LayerMapBuyPower"},
        {"mission", [](LayerMapV& map) { map.ShowLayerMission(false); }, "LayerMission"},
        {"mission done",
         [](LayerMapV& map) {
             // With the task marked as ready, the very same call opens the reward in place of the
             // mission.
             DataTask::taskMarkType[DataTask::curTaskID] = Mark::Ready;
             map.ShowLayerMission(false);
         },
         "LayerMissionReward"},
        {"box game", [](LayerMapV& map) { map.ShowLayerBoxCropMaster(); }, "LayerMapBoxCropMaster"},
        {"star box", [](LayerMapV& map) { map.BtBoxLogic(); }, "LayerMapBoxStar"},
        {"festival", [](LayerMapV& map) { map.ShowLayerFestivalWelcomeback(); }, "LayerFestivalWelcom"},
        {"present", [](LayerMapV& map) { map.ShowLayerWelcomeBack(); }, "LayerWelcomBackGift"},
        {"quit", [](LayerMapV& map) { map.ShowExitGame(); }, "LayerExitGame"},
    };
    for (const Case& c : kCases) {
        SCOPED_TRACE(c.name);
        // A map of its own for each case, so a dialog left by an earlier launcher cannot be taken
        // for this one's.
        MapVisit visit(20);
        visit.enterAndSettle();
        // A negative id means that there is no task, and the mission case above uses the id as an
        // index.
        if (DataTask::curTaskID < 0) DataTask::ResetTaskID(0, 1);
        c.launch(theMap());
        visit.driver.runFrames(30);
        // The path asks for the dialog under the map, not just anywhere in the scene.
        EXPECT_TRUE(findNode(fmt::format("LayerMapV/{}", c.dialog)));
    }
}

// The dialog of any level, with the map put back on the cursor.
TEST(MapOperations, ShowWinLayerRequestOffersTheLevelItIsGiven) {
    MapVisit visit(40);
    visit.enterAndSettle();
    auto& view = dynamic_cast<ScrollView&>(*findNode("ScrollView_map"));
    const int atCursor = uiData::innerPosY;
    // Both the remembered scroll position and the view itself are moved off the cursor, so the
    // value checked below has to be set anew by the call.
    uiData::innerPosY = 0;
    view.getInnerContainer().setPositionY(0);
    theMap().ShowWinLayerRequest(12);
    // Levels count from 0 but are shown from 1, so level 12 is offered as 13.
    EXPECT_EQ(visit.offeredLevel(), 13);
    EXPECT_EQ(uiData::innerPosY, atCursor);
}

// At the welcome, a break of more than three days brings the present and some easy levels.
TEST(MapOperations, WelcomeBackGiftComesAfterALongBreak) {
    // The two sides of the limit: three days away bring nothing, four bring the present.
    for (const int daysAway : {3, 4}) {
        SCOPED_TRACE(daysAway);
        MapVisit visit(8);
        visit.enterAndSettle();
        // Cleared after the map has settled, so the five easy levels can only come from the check
        // itself.
        uiData::easyLevelCount = 0;
        uiDataTime::last28AllDays = uiTools::today() - daysAway;
        const bool isLong = daysAway > 3;
        // The check does not only answer; it also opens the present and grants the levels, as the
        // lines below show.
        EXPECT_EQ(theMap().checkIsShowWelcomebackGift(), isLong);
        visit.driver.runFrames(30);
        EXPECT_EQ(findNode("LayerMapV/LayerWelcomBackGift") != nullptr, isLong);
        EXPECT_EQ(uiData::easyLevelCount, isLong ? 5 : 0);
    }
}

// Each helper moves on only the lesson that is its own.
TEST(MapOperations, LessonHelpersTakeOnlyTheirOwnStep) {
    struct Case {
        std::string_view name;
        // The step that the player has reached, and the step of the lesson on show before the
        // call, with 0 for none. The two differ in the cases of the house lesson.
        int teachIndex, lessonOpen;
        std::function<void(LayerMapV&)> help;
        int lessonAfter;  // 0 for none
        bool busyAfter;
    };
    // Every case starts with the map busy, so false at the end means that the helper set it free.
    // This happens only where the collect lesson opens; a helper that finds another step leaves
    // both the lesson and the flag alone.
    const Case kCases[] = {
        {"collect lesson opens", TeachStep::CollectHarvest, 0, [](LayerMapV& map) { map.addTeachHarvestCollect(); },
         TeachStep::CollectHarvest, false},
        {"collect lesson waits for its step", TeachStep::OpenHarvest, 0,
         [](LayerMapV& map) { map.addTeachHarvestCollect(); }, 0, true},
        {"harvest lesson leads to the collect lesson", TeachStep::OpenHarvest, TeachStep::OpenHarvest,
         [](LayerMapV& map) { map.closeTeachBtHarvest(); }, TeachStep::CollectHarvest, false},
        {"house lesson is not the harvest's", TeachStep::OpenHarvest, TeachStep::BirdHouse,
         [](LayerMapV& map) { map.closeTeachHarvestCollect(); }, TeachStep::BirdHouse, true},
        {"house lesson ends", TeachStep::OpenHarvest, TeachStep::BirdHouse,
         [](LayerMapV& map) { map.closeTeachBtHouse(); }, 0, true},
    };
    for (const Case& c : kCases) {
        SCOPED_TRACE(c.name);
        MapVisit visit(20);
        visit.enterAndSettle();
        uiData::teachIndex = c.teachIndex;
        if (c.lessonOpen) LayerTeach::open(theMap(), c.lessonOpen);
        // Set right before the helper, since entering the map or opening a lesson could change it.
        LayerMapV::isBusy = true;
        c.help(theMap());
        visit.driver.runFrames(60);
        LayerTeach* lesson = LayerTeach::on(theMap());
        EXPECT_EQ(lesson ? lesson->getStep() : 0, c.lessonAfter);
        EXPECT_EQ(LayerMapV::isBusy, c.busyAfter);
    }
}

// Gives the lines in the order of the map's children, which the caller relies on to tell which
// crop a line is for. The pointers are borrowed: they are good only until further frames take the
// lines away.
std::vector<ObjAni*> harvestLines() {
    std::vector<ObjAni*> lines;
    for (Node* child : theMap().getChildren()) {
        // Gives null for children of other types, which are passed over.
        auto* line = dynamic_cast<ObjAni*>(child);
        if (line && line->getKind() == AniKind::AddCropName) lines.push_back(line);
    }
    return lines;
}

// Compares the area within the texture as well, because different pictures can lie on one texture.
bool shows(const Sprite& sprite, std::string_view picture) {
    const Picture wanted = Picture::find(picture);
    const Picture& shown = sprite.getPicture();
    return shown.texture == wanted.texture && shown.uvMin == wanted.uvMin && shown.uvMax == wanted.uvMax;
}

// The whole harvest comes first, a line above the crops; each crop's line follows 0.2 s after the last, the fourth
// and later ones on the third row. The lines go by themselves.
TEST(MapOperations, HarvestLinesNameTheWholeAndEachCropWithItsCoins) {
    MapVisit visit(80);
    visit.enterAndSettle();
    const int crops = uiData::curUnlockCropNum;
    // Fewer than four crops would leave the rule for the fourth line untried.
    ASSERT_GE(crops, 4);
    theMap().addHarvestNamesShow(2);
    // Even the first line waits for a later frame.
    EXPECT_THAT(harvestLines(), SizeIs(0));
    // 0.2 s is 12 frames at 60 a second: with four crops the last line comes at frame 48, and the
    // 2 more make 50.
    visit.driver.runFrames(crops * 12 + 2);
    const std::vector<ObjAni*> lines = harvestLines();
    // Ends the test on a mismatch because the loop indexes the lines by crop.
    ASSERT_THAT(lines, SizeIs(crops + 1));
    for (int i = 0; i <= crops; ++i) {
        SCOPED_TRACE(i);
        Node& line = lines[static_cast<size_t>(i)]->getRoot();
        const int coins = i == 0 ? 2 * LayerMapHarvest::harvestAmount() : 100;
        EXPECT_EQ(drive::textOf(line.require("AtlasLabel_num")), fmt::to_string(coins));
        // The whole harvest has the picture "-1zi.png" and crop 0 has "0zi.png", so the number is
        // one less than the line's.
        EXPECT_TRUE(shows(line.require<Sprite>("Sprite_name"), fmt::format("res/ui_excellent/{}zi.png", i - 1)));
        EXPECT_EQ(lines[static_cast<size_t>(i)]->getPosition(), (Vec2{700, 325 - 35.0f * std::min(i - 1, 2)}));
        EXPECT_EQ(lines[static_cast<size_t>(i)]->getZOrder(), 100);
    }
    visit.driver.runFrames(120);
    EXPECT_THAT(harvestLines(), SizeIs(0));

    // Nothing to show for no coins.
    theMap().ShowLabelAddHarvestCoinEffect({700, 325}, 3, 0);
    // The whole harvest and a single line both have to stay away for zero coins, after the same
    // wait in which lines came before.
    theMap().addHarvestNamesShow(0);
    visit.driver.runFrames(crops * 12 + 2);
    EXPECT_THAT(harvestLines(), SizeIs(0));
}

TEST(MapOperations, StepsKeptOnTheMapDoTheSequencesWork) {
    {
        SCOPED_TRACE("the sequence from its first step");
        MapVisit visit(6);
        visit.enterAndSettle();
        // Stands in for coming back from level 6 won with three stars; the steps then run from the
        // first without a level having been played.
        uiData::winMapState = MapReturnMode::WonGoOn;
        uiData::winStarNum = 3;
        LayerMapV::isBusy = true;
        theMap().ControlLogicStep_1();
        visit.settle();  // through the cup on the next level
        // Level 7 is open now and is offered by its shown number, 8.
        EXPECT_EQ(visit.offeredLevel(), 8);
        EXPECT_EQ(uiData::getMapStar(6), 3);
        EXPECT_FALSE(uiData::checkMapIsLock(7));
    }
    {
        SCOPED_TRACE("the all-time score");
        MapVisit visit(10);
        visit.enterAndSettle();
        // Cleared so that the value below is the one that this call worked out.
        uiData::submitData = 0;
        uiData::setMapStar(0, 3);
        theMap().checkAndCommitScoreGlobal();
        // Levels 0 to 10 open; one star on each won level, three on the first.
        EXPECT_EQ(uiData::submitData, 10000 * 11 + 9 + 3);
    }
    {
        SCOPED_TRACE("the add-time item's landing, by itself");
        MapVisit visit(10);
        visit.enterAndSettle();
        uiDataTime::onLineSecond = 900;
        uiDataTime::onLineAccSecond = 0;
        theMap().addFlyAccTimeData();
        EXPECT_EQ(uiDataTime::onLineSecond, 0);
        EXPECT_EQ(uiDataTime::onLineAccSecond, uiDataTime::kAddTimeSeconds);
        // Put back because the first call left it at 0, where the next check would hold even if
        // nothing were done.
        uiDataTime::onLineSecond = 900;
        theMap().addFlyAddTimeData();
        EXPECT_EQ(uiDataTime::onLineSecond, 0) << "the sequence's own add-time item readies the harvest alone";
        // Still one helping and not two: this item leaves the accelerated time as it was.
        EXPECT_EQ(uiDataTime::onLineAccSecond, uiDataTime::kAddTimeSeconds);
    }
    {
        SCOPED_TRACE("the next page");
        // From the last level of the first page, the next level lies on the page after it.
        MapVisit visit(uiData::getPageLastLevelID(0));
        visit.enterAndSettle();
        theMap().autoLoadAndOpenNextPage();
        visit.driver.runFrames(90);
        EXPECT_EQ(uiData::curBigMapID, 1);
        // Loading the page is only half of it: the effect node has to be moved to the new page's
        // level node as well.
        EXPECT_EQ(findNode("ProjectNode_Lv_Effect")->getPosition(), findNode("ProjectNode_Lv_1")->getPosition());
    }
}

}  // namespace
