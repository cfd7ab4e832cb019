// A visit to the festival map, and the sequence that follows a level.
#include "map/events/LayerMapLoop.h"

#include <fmt/format.h>

#include "dialogs/LayerGiftRewards.h"
#include "engine/scene/Director.h"
#include "engine/scene/Scene.h"
#include "engine/timeline/NodeFiles.h"
#include "map/events/EventGifts.h"
#include "map/events/FestivalDialogs.h"
#include "map/events/FestivalVisit.h"
#include "map/events/LayerFestivalInfo.h"
#include "play/dialogs/LayerLevelRequst.h"
#include "play/dialogs/LevelDialogs.h"
#include "shell/animation/ObjEffectExp.h"
#include "shell/player/uiData.h"
#include "shell/save/uiRms.h"
#include "shell/sound/SoundManager.h"
#include "shell/time/DataFestival.h"
#include "shell/time/uiDataTime.h"
#include "shell/ui/uiTools.h"

using namespace engine;

namespace {

constexpr int kLastLevel = DataFestival::kLevelCount - 1;
// Limits only the newest level; earlier ones can be replayed after the day's fifteen wins.
constexpr int kNewLevelsPerDay = 15;
constexpr int kCursorZ = 32;  // Above every page.
constexpr float kBeat = 0.3f;
constexpr int kStarZ = 6;

// Stars come one after another.
float starDelay(int index) {
    // The first star waits 0.1 seconds, the second 0.6 and the third 1.1.
    return static_cast<float>(index) * 0.5f + 0.1f;
}

// All that a box's gift changes besides the goods.
void markGiftTaken(int level) {
    // Sets fixed values and adds nothing up, so it does no harm when both the debt and the gift
    // dialog's opening call it.
    DataFestival::setMapControl(level, ObjMapItem::kFestival, Mark::Done);
    if (isLastFestivalGift(level)) DataFestival::setPhase(EventPhase::Finished);
}

}  // namespace

Scene* LayerMapLoop::createScene() {
    return sceneWith(create<LayerMapLoop>());
}

bool LayerMapLoop::init() {
    if (!LayerBase::init()) return false;
    festival::enter();

    loadLayout(fmt::format("Scene_ui_map_festival_{}.csb", DataFestival::seasonResID));
    topGroup().shift(spare::height());
    bindButtons(topGroup(), {[this] { btBackLogic(); }, [this] { ShowLayerInfo(); }});

    scrollView_ = &rootNode->require<ScrollView>("ScrollView_map");
    scrollView_->setContentSize(Director::get().getVisibleSize());
    scrollView_->setScrollBeganCallback([this] { wasDragged_ = true; });
    pageParent_ = &scrollView_->require("Node_Map_View");

    const std::string cursorFile = festival::seasonFile("Node_Level_Item_Effect.csb");
    pageParent_->addChild(cursor_ = loadNode(cursorFile), kCursorZ);
    uiTools::playTimeLineAni(*cursor_, cursorFile, true);
    LoadMapView(DataFestival::curFmapID);

    // When the rules open, the return from a level is not handled, so the two cannot put up
    // dialogs together.
    if (!checkAndShowInfo()) CheckShowWinState();
    updateShowData();
    scheduleUpdate();
    return true;
}

void LayerMapLoop::update(float) {
    modifyLoadPage();
    updateShowData();
}

void LayerMapLoop::updateShowData() {
    showNumber(topGroup(), "AtlasLabel_coin", uiData::getCoins());
    festival::showTimeLeft(topGroup());
}

void LayerMapLoop::btBackLogic() {
    close([this] { festival::leave(mapActions()); });
}

void LayerMapLoop::ShowLayerInfo() {
    openDialog<LayerFestivalInfo>(*this);
}

bool LayerMapLoop::checkAndShowInfo() {
    // The flag is set only when no level has been won yet, because the exchange is not reached
    // otherwise. It hands back the old value, so only the first such visit of a run goes on to
    // show the rules.
    if (DataFestival::curFMaxmapID != 0 || std::exchange(isShowInfo, true)) return false;
    ShowLayerInfo();
    return true;
}

void LayerMapLoop::ShowLayerDayEnd() {
    openDialog<LayerExitDayEnd>(*this, *this);
}

void LayerMapLoop::ShowLayerRequest(int level) {
    if (level == DataFestival::curFMaxmapID && uiDataTime::curdayFestivalWinCount >= kNewLevelsPerDay) {
        ShowLayerDayEnd();
    } else {
        openDialog<LayerLevelRequst>(*this, level);
    }
}

void LayerMapLoop::menuLvItemsCallback(int level) {
    // A tap during the sequence would change the current level and open a request while the later
    // steps still have to move the cursor.
    if (isSequenceRunning_) return;
    uiData::curMapID = level;
    moveCursorTo(level);
    ShowLayerRequest(level);
}

// --- After a level

void LayerMapLoop::CheckShowWinState() {
    // Winning level 7 as the newest makes both the current and the newest level 8. Replaying 3
    // with 7 as the newest makes the current level 4 and leaves the newest at 7. After the last
    // level the next one is that level again. A loss moves nothing and skips the box and the
    // cursor steps.
    if (DataFestival::winMapState == MapReturnMode::None) return;
    isSequenceRunning_ = true;
    playedLevel_ = nextLevel_ = DataFestival::curFmapID;
    if (DataFestival::winMapState == MapReturnMode::LostRetry) return ControlLogicStep_12();

    DataFestival::curFmapID = nextLevel_ = std::min(playedLevel_ + 1, kLastLevel);
    if (DataFestival::curFMaxmapID == playedLevel_) DataFestival::curFMaxmapID = nextLevel_;
    ControlLogicStep_4();
}

void LayerMapLoop::ControlPrintStar_1() {
    int printed = 0;
    // A stored value below zero counts as no stars. With one star before and three now, star 2
    // prints after 0.1 seconds, star 3 after 0.6, and the next step follows at 1.1.
    const int first = std::max(DataFestival::getMapStar(playedLevel_), 0) + 1;
    for (int star = first; star <= std::min(uiData::winStarNum, kMaxStars); ++star) {
        runAfter(starDelay(printed++), [this, star, level = playedLevel_] {
            // The page may have been unloaded during the delay, and placeOf needs a loaded level.
            const auto found = levelNodes_.find(level);
            if (found == levelNodes_.end()) return;
            printStarEffect(*pageParent_, placeOf(level), star, [this, level, star] {
                DataFestival::setMapStar(level, star);
                showLevel(level);
            })->setZOrder(kStarZ);
        });
    }
    runAfter(starDelay(printed), [this] { ControlLogicStep_4(); });
}

void LayerMapLoop::ControlLogicStep_4() {
    // Set before the delay that leads to the opening, so that the buttons are already held off
    // while it runs. It stays set until the gift dialog is about to open.
    isBoxOpening_ =
        giftBoxes_.contains(playedLevel_) && DataFestival::checkMapControlUnlock(playedLevel_, ObjMapItem::kFestival);
    if (isBoxOpening_) return ControlGiftBoxOpen();
    ControlMoveCursor_2();
}

void LayerMapLoop::ControlGiftBoxOpen() {
    runAfter(kBeat, [this] { startGiftBoxAction(); });
}

// Leaving the game before the gift is shown pays it and marks the box opened, so that the save holds both; a save
// that does not pay it holds the box still waiting.
void LayerMapLoop::startGiftBoxAction() {
    playSound(SoundEffect::WheelUnlock);
    const int level = playedLevel_;
    // The gift is drawn before the animation, because the debt has to know its goods from the
    // start. The debt's callback holds the level number and not the layer, so it does not depend
    // on the layer still being there.
    gift_ = drawFestivalGift(level);
    giftDebt_ = owe(rewardsIn(gift_), [level] { markGiftTaken(level); });
    giftBoxes_.at(level).UnlockControl([this] { UnlockGiftBoxAniEndCallback(); });
}

void LayerMapLoop::UnlockGiftBoxAniEndCallback() {
    ShowLayerGiftReward();
}

void LayerMapLoop::ShowLayerGiftReward() {
    isBoxOpening_ = false;
    markGiftTaken(playedLevel_);
    // The exchange passes the debt to the dialog and leaves none here. Buttons work again by now,
    // so the layer may be closed under the dialog; the counted pointer keeps it alive until the
    // callback has run.
    openDialog<LayerGiftRewards>(*getParent(), mapActions(), gift_, std::exchange(giftDebt_, nullptr))
        ->setEndAniCallFunc([self = RefPtr(this)] { self->CollectGiftEnd(); });
}

void LayerMapLoop::CollectGiftEnd() {
    ControlMoveCursor_2();
}

void LayerMapLoop::ControlDoorOpen() {
    if (!doors_.contains(playedLevel_)) return ControlMoveCursor_2();
    runAfter(kBeat, [this] { startDoorAction(); });
}

void LayerMapLoop::startDoorAction() {
    playSound(SoundEffect::WheelUnlock);
    doors_.at(playedLevel_).UnlockControl([this] { UnlockDoorAniEndCallback(); });
}

void LayerMapLoop::UnlockDoorAniEndCallback() {
    // The map scrolls first, so that the next level is in view when the cursor sets off.
    modifyMapInnerPosY(nextLevel_);
    ControlMoveCursor_2();
}

void LayerMapLoop::ControlMoveCursor_2() {
    // The three timers start together, at 0.3, 0.9 and 1.5 seconds, and do not wait for one
    // another. A longer cursor effect would therefore need later times for the redraw and the last
    // step.
    runAfter(kBeat, [this] { moveCursorEffect(playedLevel_, nextLevel_, {}); });
    runAfter(3 * kBeat, [this] { modifyLvItemDataAndShow(); });
    runAfter(5 * kBeat, [this] { ControlLogicStep_8(); });
}

void LayerMapLoop::ControlLogicStep_8() {
    ControlLogicStep_12();
}

void LayerMapLoop::modifyLvItemDataAndShow() {
    uiData::curMapID = DataFestival::curFmapID = nextLevel_;
    showLevel(playedLevel_);
    showLevel(nextLevel_);
}

void LayerMapLoop::ControlLogicStep_12() {
    const auto offerCursorLevel = [this] {
        isSequenceRunning_ = false;
        moveCursorTo(DataFestival::curFmapID);
        ShowLayerRequest(DataFestival::curFmapID);
    };
    // The return state is cleared as it is read, so opening the map again does not repeat the
    // sequence.
    switch (std::exchange(DataFestival::winMapState, MapReturnMode::None)) {
        case MapReturnMode::WonGoOn:
        case MapReturnMode::LostRetry: offerCursorLevel(); break;
        case MapReturnMode::WonReplay:
            // A replay of level 7 brings the cursor back from 8 to 7, while 8 stays open as the
            // newest. Taps stay blocked until the cursor arrives, since only then does the
            // callback end the sequence.
            DataFestival::curFmapID = playedLevel_;
            showLevel(nextLevel_);
            moveCursorEffect(nextLevel_, playedLevel_, offerCursorLevel);
            break;
        default: isSequenceRunning_ = false;
    }
    uiRms::writeRMS();
}
