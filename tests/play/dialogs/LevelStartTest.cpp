/*
 * Plays the pre-level dialog and the tutorial overlay, mostly by taps: how a round is paid for,
 * how power-ups and the gift are picked, and how a lesson leads from button to button.
 * LayerLevelRequst takes a level index counted from 0, so index 9 is level 10. The dialog and
 * LayerTeach share uiData, where teachIndex holds the step that is due, and a step moves it on
 * only if it is that one. Tests that open several dialogs put a fresh scene between them, while
 * uiData keeps its values.
 */
#include <fmt/format.h>

#include "engine/render/ClippingNode.h"
#include "engine/timeline/NodeFiles.h"
#include "play/dialogs/LayerLevelRequst.h"
#include "play/dialogs/LayerTeach.h"
#include "shell/time/uiDataTime.h"
#include "tests/play/dialogs/DialogTest.h"

using namespace test;
using testing::Contains;
using testing::ElementsAre;

namespace {

class LevelStart : public DialogTest {
protected:
    // Entry 0 of level_mode.json is empty because levels count from 1. Maps are written for levels
    // 2 and 10, the ones that the tests go on to start.
    LevelStart() {
        writeResource("map/level_mode.json",
                      "[[], [1,1], [2,1], [3,1], [4,1], [5,1], [6,1], [7,1], [8,1], [9,1], [10,1]]");
        for (const int number : {2, 10}) {
            writeResource(fmt::format("map/level_{}.json", number),
                          R"([[], [0,2,20,1,0,1,2,3,1,2,3], [], [0,"11_100/"], [0,"11_100/"], [0,1], [0,11,0]])");
        }
    }

    static int teachStep() { return LayerTeach::on(scene()) ? LayerTeach::on(scene())->getStep() : 0; }
};

TEST_F(LevelStart, TakesATicketOrThePriceAndTurnsNobodyAway) {
    struct Case {
        int tickets, coins;
        std::string_view shown;
        int ticketsAfter, coinsAfter, videos;
    };
    host.config.rewardedVideo = HostConfig::Video::Fails;
    // The level costs 1200. A ticket goes first, whether there are 5000 coins or none. A locked
    // ticket is no ticket, so 1200 coins are spent down to 0. With 1199, one short, it comes to a
    // video, and though that video fails the level still starts.
    for (const Case& c : {Case{2, 5000, "Sprite_left", 1, 5000, 0}, Case{1, 0, "Sprite_Free", 0, 0, 0},
                          Case{uiData::kLocked, 1200, "Sprite_coast", uiData::kLocked, 0, 0},
                          Case{0, 1199, "Sprite_Ad_Video", 0, 1199, 1}}) {
        SCOPED_TRACE(c.shown);
        uiData::skillsNum[SkillId::FreeEntry] = c.tickets;
        uiData::curCoin = c.coins;
        host.takeCalls();
        open<LayerLevelRequst>(9);
        EXPECT_TRUE(isShown(c.shown));
        tap("Button_1");
        EXPECT_EQ(takeDestination(), SceneId::Level);
        // savedCoins reads the save again, so the payment must have been written and not just
        // taken off in memory.
        EXPECT_EQ(savedCoins(), c.coinsAfter);
        EXPECT_EQ(uiData::skillsNum[SkillId::FreeEntry], c.ticketsAfter);
        EXPECT_EQ(host.count("showRewardAd"), c.videos);
    }
}

TEST_F(LevelStart, AFreeRoundShowsNoPriceAndTakesNone) {
    uiData::free_round = 1;
    host.config.rewardedVideo = HostConfig::Video::Fails;
    for (const auto& [tickets, coins] : {std::pair{2, 9999}, {1, 9999}, {0, 9999}, {0, 0}}) {
        SCOPED_TRACE(testing::Message() << tickets << " tickets, " << coins << " coins");
        uiData::skillsNum[SkillId::FreeEntry] = tickets;
        uiData::curCoin = coins;
        host.takeCalls();
        open<LayerLevelRequst>(9);
        for (const char* price : {"Sprite_left", "Sprite_Free", "Sprite_coast", "Sprite_Ad_Video"}) {
            EXPECT_FALSE(isShown(price)) << price;
        }
        tap("Button_1");
        EXPECT_EQ(takeDestination(), SceneId::Level);
        EXPECT_EQ(savedCoins(), coins);
        EXPECT_EQ(uiData::skillsNum[SkillId::FreeEntry], tickets);
        EXPECT_EQ(host.count("showRewardAd"), 0);
    }
}

// Remote settings that arrive while the dialog is open change nothing of what it showed.
TEST_F(LevelStart, TheRoundIsFreeWhenItWasFreeAsTheDialogOpened) {
    for (const bool wasFree : {true, false}) {
        SCOPED_TRACE(wasFree);
        uiData::free_round = wasFree ? 1 : 0;
        uiData::skillsNum[SkillId::FreeEntry] = 0;
        uiData::curCoin = 9999;
        open<LayerLevelRequst>(9);
        // The setting flips once the dialog is open, yet both the price shown and the coins taken
        // must follow the earlier value. Index 9 is level 10, hence getCostLevel(10) below.
        uiData::free_round = wasFree ? 0 : 1;
        runFrames(5);
        EXPECT_EQ(isShown("Sprite_coast"), !wasFree);
        tap("Button_1");
        EXPECT_EQ(takeDestination(), SceneId::Level);
        EXPECT_EQ(savedCoins(), wasFree ? 9999 : 9999 - uiData::getCostLevel(10));
    }
}

TEST_F(LevelStart, ChargesNothingForALevelThatCannotBeLoaded) {
    // Index 2 below is level 3, whose file is not valid JSON. Tickets, coins and play count must
    // all end as they began.
    writeResource("map/level_3.json", "[damaged");
    for (const int tickets : {0, 1}) {
        uiData::skillsNum[SkillId::FreeEntry] = tickets;
        bool mapIsFree = false;
        // The callback tells the map that the dialog has ended. It must run even though no level
        // loads, or the map would go on waiting.
        open<LayerLevelRequst>(2).setEndAniCallFunc([&] { mapIsFree = true; });
        tap("Button_1");
        EXPECT_EQ(takeDestination(), std::nullopt);
        EXPECT_TRUE(mapIsFree);
        EXPECT_EQ(uiData::getCoins(), 9999);
        EXPECT_EQ(uiData::skillsNum[SkillId::FreeEntry], tickets);
        EXPECT_EQ(uiData::playCount, 0);
        EXPECT_THAT(takeLog(), Contains(testing::HasSubstr("level 3 cannot be loaded")));
    }
}

TEST_F(LevelStart, TogglesOwnedPowerUpsSellsEmptyOnesAndIgnoresLockedOnes) {
    uiData::SendPowerCount(PowerUpId::LongLine, 1);
    uiData::powerUpsNum[PowerUpId::ThreeBombs] = 0;
    open<LayerLevelRequst>(9);
    EXPECT_TRUE(isShown("Button_3/Image_select"));
    // Button_3 is LongLine, ticked from the start, and its tap unticks it. Button_4 has none left,
    // so its tap plays a video that brings three and ticks them. Button_2 is locked and does not
    // react. That leaves a single true among the six.
    for (const auto button : {"Button_2", "Button_3", "Button_4"}) tap(button);
    EXPECT_THAT(uiData::powerUseBox, ElementsAre(false, false, true, false, false, false));
    EXPECT_EQ(textAt("Button_4/AtlasLabel_num"), "3");
    EXPECT_THAT(host.events(), ElementsAre("VideoBuyBomb default,default"));
}

TEST_F(LevelStart, TheCloseHandlerLeavesAsTheCloseButtonDoesButKeepsTheMapsLevel) {
    uiData::curMapID = 2;
    LayerLevelRequst* dialog = LayerLevelRequst::create(9);
    ASSERT_TRUE(dialog);
    scene().addChild(dialog);
    runFrames(40);
    // The sender is the dialog itself and not one of its buttons. This handler goes by the event,
    // where menuItemsCallback would ignore such a sender.
    dialog->menuCloseCallback(dialog, engine::TouchEvent::Began);
    EXPECT_FALSE(dialog->isClosing());
    dialog->menuCloseCallback(dialog, engine::TouchEvent::Ended);
    runFrames(40);
    EXPECT_FALSE(isShown("LayerLevelRequst"));
    EXPECT_EQ(uiData::curMapID, 2);
}

TEST_F(LevelStart, TheGiftIsShutThenFreeThenCostsAVideoAndOpensOnce) {
    // Index 6 is shut, 7 opens free and 8 opens after a video. The second tap must add nothing.
    // Either cannon top may come, so their sum is checked. The video count runs on over the
    // rounds: 0, 0, then 1.
    for (const auto [level, gifts, videos] : {std::array{6, 0, 0}, {7, 1, 0}, {8, 1, 1}}) {
        SCOPED_TRACE(level);
        uiData::skillsNum[SkillId::CannonTop1] = uiData::skillsNum[SkillId::CannonTop2] = 0;
        open<LayerLevelRequst>(level);
        tap("Button_5");
        tap("Button_5");
        EXPECT_EQ(uiData::skillsNum[SkillId::CannonTop1] + uiData::skillsNum[SkillId::CannonTop2], gifts);
        EXPECT_EQ(std::ranges::count(uiData::powerUseBox, true), gifts);
        EXPECT_EQ(host.count("showRewardAd"), videos);
        takeDestination();
    }
}

TEST_F(LevelStart, TheLessonLeadsThroughOneHoleAfterAnother) {
    uiData::mobileOffY = 280;
    uiData::teachIndex = TeachStep::ChooseLongLine;
    open<LayerLevelRequst>(1);
    // The lesson lets touches through at Button_3 alone, so these taps must not close, start or
    // select.
    for (const auto covered : {"Button_0", "Button_1", "Button_2"}) tap(covered);
    EXPECT_EQ(teachStep(), TeachStep::ChooseLongLine);
    // The scene already carries a step, and a second on the same parent is refused.
    EXPECT_FALSE(LayerTeach::open(scene(), TeachStep::Undo));

    tap("Button_3");
    EXPECT_EQ(teachStep(), TeachStep::StartWithLongLine);
    // The hole has moved on to Button_1, so this tap is swallowed and does not untick LongLine.
    tap("Button_3");
    EXPECT_TRUE(uiData::powerUseBox[PowerUpId::LongLine]);

    tap("Button_1");
    EXPECT_EQ(takeDestination(), SceneId::Level);
    EXPECT_EQ(uiData::teachIndex, TeachStep::BankShot);
    EXPECT_EQ(uiData::powerUpsNum[PowerUpId::LongLine], 9);
}

TEST_F(LevelStart, ALessonIsNeitherSkippedByAQuickTapNorCoveredByTheRatingPrompt) {
    uiData::teachIndex = TeachStep::ChooseSwitch;
    openDialog<LayerLevelRequst>(scene(), 4);
    // Taps the close button well before the 40 frames that open allows, when closing would skip
    // the lesson.
    runFrames(18);
    tap("Button_0");
    runFrames(40);
    EXPECT_TRUE(isShown("LayerLevelRequst"));
    EXPECT_EQ(teachStep(), TeachStep::ChooseSwitch);

    startScene();
    uiData::curMapID = 6;
    // The rating prompt is due from here on. The lesson holds it back at index 4, and it appears
    // at index 5, where no lesson is in the way.
    uiDataTime::curdayWinCount = 2;
    open<LayerLevelRequst>(4);
    tap("Button_2");
    EXPECT_EQ(teachStep(), TeachStep::StartWithSwitch);

    startScene();
    open<LayerLevelRequst>(5);
    EXPECT_TRUE(isShown("LayerRate"));
}

using Tutorial = DialogTest;

TEST_F(Tutorial, EveryStepHasAWayOnAndOnlyTheDueOneMovesTheChain) {
    int tapsThrough = 0;
    // Lies under the overlays and counts the touches that they let through.
    addTo(scene()).setTouchListener({.began = [&](const engine::Touch&) { return ++tapsThrough > 0; }});
    uiData::teachIndex = TeachStep::FirstShot;
    for (int step = TeachStep::FirstShot; step <= TeachStep::BirdHouse; ++step) {
        // With these steps left out, the chain halts at Switch + 1. The later steps are opened
        // while not due, and leaving them must not move teachIndex.
        if (step > TeachStep::Switch && step < TeachStep::Fox) continue;
        SCOPED_TRACE(step);
        LayerTeach* overlay = LayerTeach::open(scene(), step);
        ASSERT_TRUE(overlay);
        runFrames(40);
        tapsThrough = 0;
        // A tap near the corner, away from the hole. It must not be counted, so the 1 expected
        // below comes from the finger's spot alone.
        tapAt({5, 1275});
        if (engine::Node* finger = overlay->getFinger()) {
            tapAt(finger->getWorldPosition());
            EXPECT_EQ(tapsThrough, 1);
            overlay->SkipToNextTeach();
        } else {
            tap("Button_Continue");
            EXPECT_EQ(tapsThrough, 0);
        }
    }
    EXPECT_EQ(uiData::teachIndex, TeachStep::Switch + 1);
}

// On a tall screen the board hangs higher than the hole of the first two shots, and the whole of it is left bright.
TEST_F(Tutorial, TheFirstShotsDarkenRoundTheirHoleUnlessTheScreenIsTall) {
    for (const auto& [spare, darkens] : {std::pair{0, true}, {280, false}}) {
        uiData::mobileOffY = spare;
        for (const int step : {TeachStep::FirstShot, TeachStep::BankShot}) {
            SCOPED_TRACE(testing::Message() << "step " << step << ", " << spare << " points to spare");
            LayerTeach* overlay = LayerTeach::open(scene(), step);
            ASSERT_TRUE(overlay);
            const auto& children = overlay->getChildren();
            // The shade is an inverted clipper, which draws outside its stencil and so leaves the
            // hole bright. On a tall screen it is still among the children, only hidden.
            const auto shade = std::ranges::find_if(children, [](const auto& child) {
                const auto* clipper = dynamic_cast<const engine::ClippingNode*>(child.get());
                return clipper && clipper->isInverted();
            });
            ASSERT_NE(shade, children.end());
            EXPECT_EQ((*shade)->isVisible(), darkens);
            overlay->removeFromParent();
        }
    }
}

TEST_F(Tutorial, TheBoosterStepsPointAtTheirButtons) {
    uiData::mobileOffY = 280;
    engine::Node& playScreen = *engine::loadNode("Scene_ui_gamerun.csb");
    scene().addChild(&playScreen);
    for (const auto& [step, button] :
         {std::pair{TeachStep::Undo, "Button_7"}, {TeachStep::Rainbow, "Button_4"}, {TeachStep::Switch, "Button_2"}}) {
        LayerTeach& overlay = *LayerTeach::open(scene(), step);
        EXPECT_TRUE(playScreen.require(button).hitTest(overlay.getFinger()->getWorldPosition())) << button;
        overlay.SkipToNextTeach();
    }
}

// Every step that is up lets touches through every hole; the first to leave takes all the holes with it.
TEST_F(Tutorial, TheStepsUpShareTheirHolesAndTheFirstToLeaveTakesThemAll) {
    int tapsThrough = 0;
    addTo(scene()).setTouchListener({.began = [&](const engine::Touch&) { return ++tapsThrough > 0; }});
    LayerTeach& undo = *LayerTeach::open(scene(), TeachStep::Undo);
    // Rainbow goes on a node of its own, because one parent takes a single step at a time.
    LayerTeach::open(addTo(scene()), TeachStep::Rainbow);
    runFrames(40);
    ASSERT_EQ(LayerTeach::vecTouchRects.size(), 2u);
    const engine::Rect undoHole = LayerTeach::vecTouchRects.front();
    EXPECT_EQ(undoHole.center(), undo.require("Panel_touch_box").getWorldPosition());
    EXPECT_EQ(undoHole.size, undo.require("Panel_touch_box").getContentSize());

    for (const engine::Rect& hole : LayerTeach::vecTouchRects) tapAt(hole.center());
    EXPECT_EQ(tapsThrough, 2);
    // Copied now, since the step's leaving empties the shared list.
    const engine::Vec2 rainbowHole = LayerTeach::vecTouchRects.back().center();
    undo.SkipToNextTeach();
    runFrames(1);
    EXPECT_TRUE(LayerTeach::vecTouchRects.empty());
    tapAt(rainbowHole);
    EXPECT_EQ(tapsThrough, 2) << "the step still up takes every touch";
}

}  // namespace

// A finger that came down on the close button while the card opened, and lifts once the lesson is up, does not take
// the card away from under the lesson, which would then cover the map with nothing to tap.
TEST_F(LevelStart, AFingerDownBeforeTheLessonCannotLeaveItOnTheMap) {
    uiData::teachIndex = TeachStep::ChooseLongLine;
    // openDialog returns without the 40 frames of open, so the finger can come down before the
    // lesson is up.
    openDialog<LayerLevelRequst>(scene(), 1);
    runFrames(10);
    const engine::Node* close = drive::findNode("Button_0");
    ASSERT_TRUE(close);
    const engine::Vec2 spot = close->convertToWorldSpace(close->getContentSize().center());
    engine::InputDispatcher::get().touchBegan(spot);
    for (int frames = 0; !LayerTeach::on(scene()) && frames < 200; ++frames) runFrames(1);
    engine::InputDispatcher::get().touchEnded(spot);
    runFrames(60);
    EXPECT_TRUE(isShown("LayerLevelRequst"));
    EXPECT_EQ(teachStep(), TeachStep::ChooseLongLine);
}
